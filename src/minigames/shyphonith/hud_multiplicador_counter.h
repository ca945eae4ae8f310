#pragma once

#include "minigames/shared/hud_counter.h"
#include "minigames/shyphonith/mini_game_shyphonith_logic.h"

/// The seconds that the score multiplier has left.
class JX_HudMultiplicadorCounter : public HudCounter {
    std::string Reading() const override {
        constexpr int kMostSeconds = 10;
        return Countdown(JX_MiniGameShyphonithLogic::Current()->GetMultiplicadorTime(), kMostSeconds);
    }
};
