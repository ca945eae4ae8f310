#pragma once

#include <algorithm>
#include <array>

inline constexpr int kMedalCount = 3;

/// The scores that earn bronze, silver and gold.
using MedalPoints = std::array<float, kMedalCount>;

/// 0 for no medal, up to 3 for gold.
inline int CountMedals(float score, const MedalPoints& medals) {
    return static_cast<int>(std::ranges::count_if(medals, [score](float points) { return score >= points; }));
}
