#pragma once

#include "hud/elements/hud_text.h"
#include "menus/buttons/with_curtain.h"

/// Ends the pause at the last checkpoint.
class JX_HudButtonResetLevel : public WithCurtain<JX_HudText> {
private:
    void OnTap() override;
    void OnCurtainClosed() override;
};
