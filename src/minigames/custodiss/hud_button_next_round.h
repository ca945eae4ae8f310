#pragma once

#include "hud/elements/hud_button_with_text.h"
#include "minigames/custodiss/mini_game_custodiss_logic.h"

/// Leaves a round's tally for the next round.
class JX_HudButtonNextRound : public JX_HudButtonWithText {
public:
    void ApplyHudElementEffects() override {
        JX_HudButtonWithText::ApplyHudElementEffects();
        if (isElementPressUpAndFingerReleased()) JX_MiniGameCustodissLogic::Current()->StartNewRound();
    }
};
