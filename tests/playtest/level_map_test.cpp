#include "playtest/level_map.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelMap, ShowsTheLevelRatherThanTheDarkItOpensIn) {
    // The colour of the dark in which the first level's opening begins.
    constexpr engine::Pixel kDark{0x16, 0x0f, 0x26, 0xff};
    const engine::Image map = playtest::DrawLevelMap({}, "World00-Level01", /*challenge=*/false);
    const auto dark = std::ranges::count(map.pixels, kDark);
    EXPECT_LT(static_cast<double>(dark) / map.pixels.size(), 0.01);
}

}  // namespace
