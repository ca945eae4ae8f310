#include <filesystem>

#include "framework/world/game_world_manager.h"
#include "level/flow/logic_check_point.h"
#include "level/zezo/logic_zezo.h"
#include "playtest/observer.h"
#include "playtest/project_folders.h"
#include "playtest/runner.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

fs::path SolutionsFolder() {
    return fs::path(playtest::ProjectRoot()) / "tests/solutions";
}

std::vector<std::string> SolutionNames() {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(SolutionsFolder())) {
        if (file.path().extension() == ".play") names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

/// A script might otherwise blunder through on its second life.
struct DeathWatch : engine::Component {
    void OnLateUpdate() override {
        const auto world = JX_GameWorldManager::Instance;
        if (world && world->GetZezo() && world->GetZezo()->IsDead()) engine::LogError("the Zezo died");
    }
};

/// The solutions of the levels themselves and of their challenges, without the other variants or the whole campaign.
std::vector<std::string> LevelSolutionNames() {
    auto names = SolutionNames();
    std::erase_if(names, [](const std::string& name) {
        const auto variant = name.find('.');
        return variant != std::string::npos ? name.substr(variant) != ".challenge" : name == "campaign";
    });
    return names;
}

std::string TestNameOf(const testing::TestParamInfo<std::string>& solution) {
    std::string name = solution.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

Ref<Object> WatchForDeaths() {
    const auto watch = engine::CreateObject("DeathWatch");
    watch->AddComponent<DeathWatch>();
    // Only a manager's belongings outlive a level.
    watch->AddComponent<JX_Manager>();
    watch->KeepAcrossScenes();
    return watch;
}

class Solution : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Solution, PlaysThroughWithoutDying) {
    const auto watch = WatchForDeaths();
    playtest::Runner(Game()).Run(playtest::ReadScript(SolutionsFolder() / (GetParam() + ".play")));
    EXPECT_TRUE(watch);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Solution, testing::ValuesIn(SolutionNames()), TestNameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Solution);

class LevelSolution : public GameTest, public testing::WithParamInterface<std::string> {};

// A player who gives up on a puzzle returns to its checkpoint through the pause menu. Each checkpoint, as soon as it
// is reached and the game takes input, is returned to once, and the rest of the solution must still hold.
TEST_P(LevelSolution, HoldsAfterAReturnToEachCheckpointThroughThePauseMenu) {
    const auto watch = WatchForDeaths();
    const auto reset = playtest::ParseScript(
        "press escape\ntap HudPauseResetLevel\ntap ConfirmResetLevelYes\nuntil ready\n", SolutionsFolder() / "reset");
    const auto isReady = playtest::ParseCondition(std::vector<std::string>{"ready"});
    std::vector<Ref<JX_LogicCheckPoint>> returnedTo;
    playtest::Runner runner(Game());
    runner.GetPlayer().ReactBetweenFrames([&] {
        const auto world = JX_GameWorldManager::Instance;
        if (!world || world->IsCurrentCheckPointStartingCheckPoint() || !isReady()) return;
        const auto checkPoint = world->GetCurrentCheckPoint();
        if (std::ranges::find(returnedTo, checkPoint) != returnedTo.end()) return;
        returnedTo.push_back(checkPoint);
        playtest::Runner(Game()).Run(reset);
    });
    runner.Run(playtest::ReadScript(SolutionsFolder() / (GetParam() + ".play")));
    EXPECT_TRUE(watch);
}

// A 4:3 window shows exactly one room, so a stroke across a seam or a wait for the camera would fail here first.
TEST_P(LevelSolution, HoldsInAFourByThreeWindow) {
    Restart({.size = {1024, 768}});
    const auto watch = WatchForDeaths();
    playtest::Runner(Game()).Run(playtest::ReadScript(SolutionsFolder() / (GetParam() + ".play")));
    EXPECT_TRUE(watch);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolution, testing::ValuesIn(LevelSolutionNames()), TestNameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelSolution);

}  // namespace
