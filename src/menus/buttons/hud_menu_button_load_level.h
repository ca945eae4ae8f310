#pragma once

#include <string>

#include "hud/elements/hud_button.h"
#include "menus/buttons/curtain_wait.h"

/// A button that loads another scene behind the curtain.
class JX_HudMenuButtonLoadLevel : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudMenuButtonLoadLevel>& schema);

    void ApplyHudElementEffects() override;
    void OnUpdate() override;

private:
    std::string mLevelToLoad;
    CurtainWait curtain;
};
