#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/graphics/drawing/batcher.h"
#include "playtest/observer.h"
#include "playtest/project_folders.h"
#include "playtest/runner.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

constexpr float kMonkeySeconds = 30;
// The ending and its credits take minutes to lead on, even when skipped.
constexpr int kAttemptsToLeave = 60;

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(fs::path(playtest::ProjectRoot()) / "data/scenes")) {
        if (file.path().extension() == ".yaml") names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

/// A level that a scene leads to, by its field "nextLevel", and that is not made yet.
std::optional<std::string> MissingNextLevel(const std::string& scene) {
    const fs::path folder = fs::path(playtest::ProjectRoot()) / "data/scenes";
    std::ifstream file(folder / (scene + ".yaml"));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const std::regex nextLevel(R"(nextLevel: *([A-Za-z0-9-]+))");
    for (std::sregex_iterator match(text.begin(), text.end(), nextLevel), end; match != end; ++match) {
        const std::string level = (*match)[1];
        if (!fs::exists(folder / (level + ".yaml"))) return level;
    }
    return std::nullopt;
}

bool IsAtMainMenu() {
    static const playtest::Condition kConditions[] = {
        playtest::ParseCondition(std::vector<std::string>{"scene", "Menu"}),
        playtest::ParseCondition(std::vector<std::string>{"state", "MainMenu"}),
        playtest::ParseCondition(std::vector<std::string>{"ready"})};
    return std::ranges::all_of(kConditions, [](const auto& holds) { return holds(); });
}

/// What a player does to get back to the main menu from wherever a level, a minigame or a menu left them: the back key,
/// which also pauses, then whichever button leads out.
void LeaveForTheMainMenu(playtest::Player& hands) {
    // The back key does nothing on a confirmation, in the language list or in a minigame's settings, so the player
    // uses the buttons.
    constexpr const char* kWaysOut[] = {"ConfirmBackToMainMenuYes",
                                        "ConfirmPauseMinigameBackToMainMenuYes",
                                        "ConfirmMinigameBackToMainMenuYes",
                                        "HudPauseBackToMainMenu",
                                        "HudPauseMinigameBackToMainMenu",
                                        "BackToMainMenu",
                                        "ConfirmResetLevelNo",
                                        "ConfirmResetLevelNoFromHudPalette",
                                        "ConfirmPauseMinigameResetLevelNo",
                                        "ConfirmMinigameResetLevelNo",
                                        "SettingsBack",
                                        "LanguageSelectorBackToSettings",
                                        "LanguageSelectorBackToPauseSettings",
                                        "QualitySettingsBackToSettings",
                                        "PauseQualityOptionsBackToPauseSettings",
                                        "PauseSettingsBackToPauseMainMenu",
                                        "SettingsBackToMainMenu",
                                        "DeleteProfileNo",
                                        "SelectProfileBackToMainMenu",
                                        "ExtrasBackToMainMenu",
                                        "AchievementsBackToMainMenu",
                                        "SelectLevelBackToMainMenu*",
                                        "HudSkipCutScene"};
    for (int attempt = 0; attempt < kAttemptsToLeave && !IsAtMainMenu(); ++attempt) {
        const auto way = std::ranges::find_if(kWaysOut, [&](const char* element) { return hands.CanTap(element); });
        if (way != std::end(kWaysOut)) {
            hands.Tap(*way);
        } else {
            hands.Press(engine::Key::Escape);
        }
        (void)hands.WaitUntil(IsAtMainMenu, 4);
    }
}

/// A run of random play in each scene must log nothing, and must leave the player a way back to the main menu. Gtest's
/// random seed picks the run, so that repeating with --gtest_shuffle plays new ones.
class Monkey : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Monkey, PlaysWithoutFaultAndFindsItsWayOut) {
    if (const auto level = MissingNextLevel(GetParam())) GTEST_SKIP() << "it leads to " << *level << ", not made yet";
    Restart({.seed = 1 + static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())});
    Play("profile solutions/profiles/up-to-eraser.xml\nstart " + GetParam());
    Hands().Monkey(kMonkeySeconds);
    LeaveForTheMainMenu(Hands());
    EXPECT_TRUE(IsAtMainMenu()) << playtest::DescribeGame();
}

/// Half-second frames, a window of a single pixel, and the focus lost with keys held: nothing is logged, the keys are
/// let go, and play goes on afterwards.
TEST_P(Monkey, BearsLongFramesATinyWindowAndLostFocus) {
    if (const auto level = MissingNextLevel(GetParam())) GTEST_SKIP() << "it leads to " << *level << ", not made yet";
    Restart({.seed = 1 + static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())});
    Play("profile solutions/profiles/up-to-eraser.xml\nstart " + GetParam());
    Game().SetFps(2);
    Hands().Monkey(kMonkeySeconds / 2);
    Game().SetFps(60);

    Game().Resize({1, 1});
    Game().Draw();
    Hands().Monkey(2);
    Game().Draw();
    Game().Resize({1280, 720});

    const engine::Input& input = engine::GetInput();
    Play("down right\ndown space\nwait 0.2");
    Game().Push({.kind = engine::DeviceEvent::Kind::FocusLost});
    Hands().Step();
    EXPECT_FALSE(input.IsHeld(engine::Key::Right) || input.IsHeld(engine::Key::Space));
    Hands().Wait(1);
    Game().Push({.kind = engine::DeviceEvent::Kind::FocusGained});
    Hands().Monkey(kMonkeySeconds / 2);
    Game().Draw();

    LeaveForTheMainMenu(Hands());
    EXPECT_TRUE(IsAtMainMenu()) << playtest::DescribeGame();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, testing::ValuesIn(SceneNames()), [](const auto& scene) {
    std::string name = scene.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

}  // namespace
