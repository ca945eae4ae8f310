#pragma once

#include <string>

#include "menus/extras/hud_curtain_button.h"

/// Leaves a minigame for the extras.
class JX_HudButtonFinishMainMenuMinigame : public HudCurtainButton {
public:
    static void Describe(engine::Schema<JX_HudButtonFinishMainMenuMinigame>& schema);

private:
    void OnTap() override;
    void OnCurtainClosed() override;

    std::string levelName = "SelectLevel";
};
