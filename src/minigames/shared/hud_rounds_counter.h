/*
 * Shows the controller's round count after a prefix and stays blank at round 0; a new prefix
 * redraws at once, through UpdateText, which calls Reading.
 */
#pragma once

#include "minigames/mini_game_controller.h"
#include "minigames/shared/hud_counter.h"

/// The number of the round, once there is one.
class JX_HudRoundsCounter : public HudCounter {
public:
    void SetPreText(std::string text) {
        mPreText = std::move(text);
        UpdateText();
    }

private:
    std::string Reading() const override {
        const int round = JX_MiniGameController::Instance->GetRoundCount();
        return round > 0 ? mPreText + std::to_string(round) : "";
    }

    std::string mPreText;
};
