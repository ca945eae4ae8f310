/*
 * Splits the restart into a tap step and a closed-curtain step.
 */
#pragma once

#include "hud/elements/hud_button.h"
#include "menus/buttons/with_curtain.h"

/// Starts a minigame again.
class JX_HudButtonResetLevelMinigame : public WithCurtain<JX_HudButton> {
private:
    void OnTap() override;
    void OnCurtainClosed() override;
};
