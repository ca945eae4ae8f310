#pragma once

#include "menus/buttons/hud_curtain_text.h"

/// Leaves a paused level for its world map, or a minigame for the extras.
class JX_HudButtonPauseBackToMainMenu : public HudCurtainText {
private:
    void OnTap() override;
    void OnCurtainClosed() override;
};
