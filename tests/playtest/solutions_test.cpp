#include <filesystem>

#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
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

class Solution : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Solution, PlaysThroughWithoutDying) {
    const auto watch = engine::CreateObject("DeathWatch");
    watch->AddComponent<DeathWatch>();
    // Only a manager's belongings outlive a level.
    watch->AddComponent<JX_Manager>();
    watch->KeepAcrossScenes();
    playtest::Runner(Game()).Run(playtest::ReadScript(SolutionsFolder() / (GetParam() + ".play")));
    EXPECT_TRUE(watch);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Solution, testing::ValuesIn(SolutionNames()), [](const auto& solution) {
    std::string name = solution.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Solution);

}  // namespace
