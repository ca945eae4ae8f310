/*
 * Turns the figures of the current round into HUD text. The counters read the game logic each time
 * their text is asked for and hold no value themselves, so they need a current game to exist.
 */
#pragma once

#include "minigames/custodiss/mini_game_custodiss_logic.h"
#include "minigames/shared/hud_counter.h"

/// The seconds left of the round.
class JX_HudRoundCounter : public HudCounter {
    std::string Reading() const override {
        using Game = JX_MiniGameCustodissLogic;
        return Countdown(Game::Current()->GetRoundTimer(), static_cast<int>(Game::kRoundSeconds) - 1);
    }
};

// The lines of a round's tally.

class JX_HudKillCounter : public HudCounter {
    std::string Reading() const override {
        return std::to_string(JX_MiniGameCustodissLogic::Current()->GetKillsInRound());
    }
};

class JX_HudTimeCounter : public HudCounter {
    std::string Reading() const override {
        // The cast drops the fraction: 59.9 seconds read as 59.
        return std::to_string(static_cast<int>(JX_MiniGameCustodissLogic::Current()->GetTimerCount()));
    }
};

class JX_HudAccuracyCounter : public HudCounter {
    std::string Reading() const override {
        // Two kills in three tries are 0.667, which reads as 66%, since the cast cuts off and does
        // not round.
        return std::to_string(static_cast<int>(JX_MiniGameCustodissLogic::Current()->GetAccuracyRound() * 100)) + "%";
    }
};

class JX_HudPointsInRound : public HudCounter {
    std::string Reading() const override {
        return std::to_string(JX_MiniGameCustodissLogic::Current()->GetPointsInRound());
    }
};
