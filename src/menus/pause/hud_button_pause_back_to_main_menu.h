#pragma once

#include "hud/elements/hud_text.h"
#include "menus/buttons/with_curtain.h"

/// Leaves a paused level for its world map, or a minigame for the extras.
class JX_HudButtonPauseBackToMainMenu : public WithCurtain<JX_HudText> {
private:
    void OnTap() override;
    void OnCurtainClosed() override;
};
