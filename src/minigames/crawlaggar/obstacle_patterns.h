#pragma once

#include <array>

namespace obstacles {

/// What stands in one slot: Box, Coin or Spikes, Down on the ground or Up in the air. Above spikes is always up.
enum class Slot { BD, BU, S, SB, CU, CD, SC, X };

enum class TDifficulty { PIECE_OF_CAKE, NORMAL, HARDCORE, PROFESSIONAL };

using Pattern = std::array<Slot, 8>;

const Pattern& DrawCoinPattern();
const Pattern& DrawPattern(TDifficulty difficulty);

}  // namespace obstacles
