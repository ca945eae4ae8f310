/*
 * Draws random rows of eight slots from fixed tables. A coin row comes straight from its own
 * table. An obstacle row takes two steps: the difficulty picks a mix, then a random share decides
 * which of the mix's two tables supplies the row. The references handed out point into constant
 * tables, so they stay valid for the whole run.
 */
#include "minigames/crawlaggar/obstacle_patterns.h"

#include <span>

#include "engine/scene/scene.h"

namespace obstacles {
namespace {

using enum Slot;
using Patterns = std::span<const Pattern>;

// clang-format off
constexpr Pattern kCoinSequences[] = {
    {SC, X,  SC, X,  SC, X,  SC, X},
    {X,  SC, CD, CD, SC, CD, CU, X},
    {CU, CD, CU, CD, CU, CD, CU, CD},
    {CU, CU, CD, CD, CU, CU, CD, CD},
    {CD, BU, CD, BU, CD, BU, CD, BU},
    {CD, BD, CD, X,  X,  S,  CU, BD},
    {CU, X,  CU, X,  S,  CD, X,  S},
    {CU, X,  CD, X,  CU, CU, X,  S},
};

constexpr Pattern kNormalSequences[] = {
    {BD, X,  BU, BU, X,  BD, BU, X},
    {BU, X,  BD, BD, X,  BU, BD, X},
    {S,  X,  X,  BU, X,  S,  BU, X},
    {S,  X,  X,  BU, S,  BD, X,  BD},
    {X,  BD, X,  BU, BU, X,  BD, BU},
    {X,  BU, X,  BD, BD, X,  BU, BD},
    {BD, BD, BD, BD, BD, BD, BD, BD},
};

constexpr Pattern kHardSequences[] = {
    {X,  SB, BU, X,  BD, X,  BD, X},
    {SB, X,  BU, X,  BD, X,  BU, X},
    {S,  SB, X,  BD, BD, X,  BU, X},
    {X,  SB, X,  BD, BU, X,  BD, X},
    {X,  SB, X,  S,  BU, X,  S,  SB},
};

constexpr Pattern kProfesionalSequences[] = {
    {S,  BU, BU, S,  X,  SB, BD, BU},
    {S,  BU, S,  X,  BD, SB, BU, S},
    {S,  BU, BU, S,  BU, SB, BU, SB},
    {S,  BU, S,  X,  BD, SB, BU, SB},
    {BD, BD, S,  BD, S,  SB, X,  S},
    {BD, SB, X,  S,  SB, BU, BU, S},
    {BU, BU, BU, S,  SB, X,  BD, SB},
    {BU, SB, BU, SB, BU, BU, BU, SB},
};
// clang-format on

/// What one difficulty draws from.
struct Mix {
    Patterns usual;
    float usualShare;
    Patterns other;
};

// Indexed by the value of TDifficulty, so the rows must keep the order of that enum.
constexpr Mix kMixes[] = {
    {kNormalSequences, 1, kNormalSequences},
    {kNormalSequences, 0.8f, kHardSequences},
    {kHardSequences, 0.8f, kProfesionalSequences},
    {kProfesionalSequences, 0.66f, kHardSequences},
};

// Relies on RandomInt leaving out its upper bound, as the table's size is one past the last row.
const Pattern& DrawFrom(Patterns patterns) {
    return patterns[engine::RandomInt(0, static_cast<int>(patterns.size()))];
}

}  // namespace

const Pattern& DrawCoinPattern() {
    return DrawFrom(kCoinSequences);
}

const Pattern& DrawPattern(TDifficulty difficulty) {
    const Mix& mix = kMixes[static_cast<int>(difficulty)];
    // At NORMAL a draw of 0.5 is below 0.8 and takes a normal row, while 0.9 takes a hard one.
    return DrawFrom(engine::RandomValue() < mix.usualShare ? mix.usual : mix.other);
}

}  // namespace obstacles
