#pragma once

#include "menus/extras/hud_curtain_button.h"

/// Starts a minigame again.
class JX_HudButtonResetLevelMinigame : public HudCurtainButton {
private:
    void OnTap() override;
    void OnCurtainClosed() override;
};
