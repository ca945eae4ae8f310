/*
 * Checks that a level's map shows the level itself and not the dark the player first sees. The
 * dark is measured, not written down: a headless game plays the level's first second, and the
 * commonest colour of its picture is the one the map must almost lack.
 */
#include "playtest/level_map.h"

#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "playtest/player.h"
#include "playtest/start.h"

namespace {

constexpr char kFirstLevel[] = "World00-Level01";

double Share(const engine::Image& image, engine::Pixel colour) {
    return static_cast<double>(std::ranges::count(image.pixels, colour)) / image.pixels.size();
}

/// The colour that most of the first level's opening view has: the dark in which it begins.
engine::Pixel OpeningDark() {
    playtest::HeadlessGame game;
    playtest::Player player(game);
    playtest::StartScene(player, kFirstLevel);
    player.Wait(1);
    const engine::Image opening = game.Capture();
    using Channel = std::uint8_t;
    std::map<std::tuple<Channel, Channel, Channel, Channel>, int> counts;
    for (const engine::Pixel& pixel : opening.pixels) ++counts[{pixel.r, pixel.g, pixel.b, pixel.a}];
    const auto [r, g, b, a] = std::ranges::max_element(counts, {}, &decltype(counts)::value_type::second)->first;
    const engine::Pixel commonest{r, g, b, a};
    // If the level opened bright, the map could lack the commonest colour for reasons of its own,
    // and the test below would prove nothing.
    EXPECT_GT(Share(opening, commonest), 0.9) << "the level no longer opens in the dark";
    return commonest;
}

TEST(LevelMap, ShowsTheLevelRatherThanTheDarkItOpensIn) {
    const engine::Pixel dark = OpeningDark();
    const engine::Image map = playtest::DrawLevelMap({}, kFirstLevel, /*challenge=*/false);
    EXPECT_LT(Share(map, dark), 0.01);
}

}  // namespace
