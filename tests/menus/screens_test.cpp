/*
 * Walks through the screens of the menu, of a level's pause and of a minigame's pause, and checks
 * that each tap or back key leads to the expected state. Follow does the walking, and after each
 * step outside play it looks for texts that overrun the window or remain from another screen.
 * Further tests cover what the settings, the share links and the rating prompt do. The last two
 * feed small scenes to the audit checks and compare the findings.
 */
#include <gmock/gmock.h>

#include "engine/data/object_builder.h"
#include "menus/menu_test.h"
#include "menus/settings/hud_on_off_toggle.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "services/audio/audio_manager.h"
#include "services/text/text_manager.h"

namespace {

using enum GameState;
using testing::ElementsAre;
using testing::HasSubstr;

class Screens : public MenuTest {
protected:
    using Route = std::initializer_list<std::pair<std::string_view, GameState>>;

    void Follow(Route route) {
        for (const auto& [element, state] : route) {
            SCOPED_TRACE(element);
            Tap({element});
            // Stops at the first wrong state, since the remaining taps would meet another screen.
            // It leaves only Follow, and the calling test goes on.
            ASSERT_EQ(engine::NameOf(State()), engine::NameOf(state));
            if (state != Playing && state != Minigame) ExpectOnlyThisScreenWithinTheWindow();
        }
    }

    static void ExpectOnlyThisScreenWithinTheWindow() {
        const JX_HudManager& hud = *JX_HudManager::Instance;
        for (const auto text : engine::FindComponents<engine::TextMesh>()) {
            if (!text->IsEnabled() || text->Text().empty()) continue;
            // How far the text reaches from the middle of the HUD on each axis: the distance of
            // its centre plus half its size. A text centred 3 to the left and 4 wide reaches 5, so
            // halfHudSize.x has to be at least 5.
            const Vec2 reach =
                glm::abs(Vec2(text->WorldBounds().Center()) - hud.Center()) + Vec2(text->WorldBounds().Size()) / 2.0f;
            EXPECT_TRUE(reach.x <= hud.halfHudSize.x && reach.y <= hud.halfHudSize.y) << text->Text();
            // Climbs from the text's own object to the nearest one with a JX_HudElement. A text
            // with none above it only has to fit the window. If the element found is no longer on
            // the HUD, its text should have been hidden along with it.
            Ref<Object> element = text->Owner();
            while (element && !element->GetComponent<JX_HudElement>()) element = element->Parent();
            EXPECT_TRUE(!element || IsShown(element->Name())) << text->Text() << " was left behind";
        }
    }
};

TEST_F(Screens, OfTheMenuAreReachedAndLeftAtAnyShapeOfWindow) {
    // One narrow window at 4:3 and one wide at 7:3, so that texts placed from the sides or the top
    // are tried both ways.
    for (const engine::Resolution size : {engine::Resolution{800, 600}, {1680, 720}}) {
        Restart({.size = size});
        OpenAsReader();
        // DeleteProfileButton leaves the state at SelectProfileMenu and changes only what a card
        // does: Profile0 then leads to the confirmation and not into the profile. SettingsMenu and
        // SelectProfileMenu are each left once by their button and once by the back key.
        Follow({{"SettingsButton", SettingsMenu},
                {"SelectLanguageButton", SelectLanguage},
                {"LanguageSelectorBackToSettings", SettingsMenu},
                {"SettingsBackToMainMenu", MainMenu},
                {"SettingsButton", SettingsMenu},
                {"escape", MainMenu},
                {"SelectProfileButton", SelectProfileMenu},
                {"Profile1", KeyboardInputProfileName},
                {"escape", SelectProfileMenu},
                {"DeleteProfileButton", SelectProfileMenu},
                {"Profile0", DeleteProfileConfirmation},
                {"DeleteProfileNo", SelectProfileMenu},
                {"SelectProfileBackToMainMenu", MainMenu},
                {"SelectProfileButton", SelectProfileMenu},
                {"escape", MainMenu}});
    }
}

TEST_F(Screens, OfThePauseAreReachedAndLeft) {
    Play("start PauseYard\nuntil ready");
    // The last two steps use the same key both ways: from Playing it opens the pause, and from
    // PauseMainMenu it resumes the game.
    Follow({{"HudPause", PauseMainMenu},
            {"HudPauseSettingsMenu", PauseSettingsMenu},
            {"SelectLanguageButton", SelectLanguagePause},
            {"LanguageSelectorBackToPauseSettings", PauseSettingsMenu},
            {"SelectLanguageButton", SelectLanguagePause},
            {"escape", PauseSettingsMenu},
            {"PauseSettingsBackToPauseMainMenu", PauseMainMenu},
            {"HudPauseSettingsMenu", PauseSettingsMenu},
            {"escape", PauseMainMenu},
            {"HudPauseResetLevel", PauseConfirmResetLevel},
            {"ConfirmResetLevelNo", PauseMainMenu},
            {"HudPauseBackToMainMenu", PauseConfirmBackToMainMenu},
            {"ConfirmBackToMainMenuNo", PauseMainMenu},
            {"HudPauseResumeGame", Playing},
            {"escape", PauseMainMenu},
            {"escape", Playing}});
}

TEST_F(Screens, OfAMinigamesPauseAreReachedAndLeft) {
    LoadScene(R"(objects: [{template: Level, set: {JX_LevelLoader: {startingGameState: Minigame}}},
                           {template: Room}, {template: StartPoint}, {template: MinigamePauseScreens}])");
    Play("until ready");
    JX_MenuManager::Instance->OnESCAction();
    // The walk starts in MinigamePause, which the back key has just opened. Choosing a language
    // returns to the settings by itself, so no back button is needed there.
    Follow({{"HudPauseMinigameSettingsMenu", PauseMinigameSettingsMenu},
            {"SelectLanguageButton", SelectLanguagePause},
            {"LanguageButtonEnglish", PauseMinigameSettingsMenu},
            {"SettingsBack", MinigamePause},
            {"HudPauseMinigameResetLevel", ConfirmPauseMinigameResetLevel},
            {"ConfirmPauseMinigameResetLevelNo", MinigamePause},
            {"HudPauseMinigameBackToMainMenu", ConfirmPauseMinigameBackToMainMenu},
            {"ConfirmPauseMinigameBackToMainMenuNo", MinigamePause},
            {"HudPauseMinigameResumeGame", Minigame}});
}

// Every screen whose way back needs no button pressed, in the menu, in a level's pause and in a minigame's pause. The
// two that follow a minigame's end want one played out first.
TEST_F(Screens, EachLeadsBackWhereItsBackKeyPoints) {
    constexpr auto kMinigame = R"(objects: [{template: Level, set: {JX_LevelLoader: {startingGameState: Minigame}}},
        {template: Room}, {template: StartPoint}, {template: MinigamePauseScreens}, {template: MinigameFinishScreen}])";
    // The scene is either the name of one or its whole text. Each way pairs the state to enter
    // with the one its back key has to reach. The lists live as long as the array because the
    // struct is an aggregate set up with braces; with a constructor they would dangle.
    const struct {
        std::string_view scene;
        std::initializer_list<std::pair<GameState, GameState>> ways;
    } places[] = {
        {"Menu",
         {{KeyboardInputProfileName, SelectProfileMenu},
          {DeleteProfileConfirmation, SelectProfileMenu},
          {KeyboardInputProfileNameFirstTime, MainMenu},
          {SettingsMenu, MainMenu},
          {SelectProfileMenu, MainMenu},
          {ExtrasMenu, MainMenu},
          {SelectControlsFirstTime, MainMenu},
          {QualityOptions, SettingsMenu},
          {SelectLanguage, SettingsMenu}}},
        {"PauseYard",
         {{PauseSettingsMenu, PauseMainMenu},
          {PauseConfirmBackToMainMenu, PauseMainMenu},
          {PauseConfirmResetLevel, PauseMainMenu},
          {PauseQualityOptions, PauseSettingsMenu},
          {SelectLanguagePause, PauseSettingsMenu},
          {PauseHudPaletteConfirmResetLevel, Playing}}},
        {kMinigame,
         {{MinigamePause, Minigame},
          {ConfirmPauseMinigameBackToMainMenu, MinigamePause},
          {ConfirmPauseMinigameResetLevel, MinigamePause},
          {PauseMinigameSettingsMenu, MinigamePause}}},
    };
    for (const auto& place : places) {
        Restart();
        // Text that begins with "objects" describes a scene itself and is loaded directly, while
        // the rest are names for the start command.
        if (place.scene.starts_with("objects")) {
            LoadScene(std::string(place.scene));
        } else {
            Play(fmt::format("start {}", place.scene));
        }
        Play("until ready");
        for (const auto& [from, to] : place.ways) {
            SCOPED_TRACE(engine::NameOf(from));
            // Each state is entered directly, whatever the way before ended in, so one wrong way
            // does not spoil those after it.
            JX_MenuManager::Instance->SetGameState(from);
            Play("wait 0.1");
            JX_MenuManager::Instance->OnESCAction();
            Play("wait 0.1");
            EXPECT_EQ(engine::NameOf(State()), engine::NameOf(to));
        }
    }
}

TEST_F(Screens, ResetFromThePauseReturnsToTheCheckPointOnce) {
    // Zezo first goes beyond 200, so a position below 110 afterwards can only come from the reset.
    Play("start PauseYard\nuntil ready\ndown right\nuntil Zezo.x > 200\nup right");
    Tap({"HudPause", "HudPauseResetLevel", "ConfirmResetLevelYes"});
    // Walking on past 300 shows that the controls work again and that no second reset throws Zezo
    // back on the way.
    Play("until state Playing\nuntil Zezo.x < 110\nuntil ready\ndown right\nuntil Zezo.x > 300");
}

TEST_F(Screens, SettingsTakeEffectAndAreSaved) {
    OpenAsReader();
    Profiles().SetUnlockedOldSongs();
    // Marks the old songs as not yet viewed, so that the check further down can tell that using
    // their button cleared the mark.
    Profiles().SetUnviewedSettings(SettingsUnviewedElements::HasViewedOldSongs);
    Tap({"SettingsButton", "ControlsButtonAccelerometerWithJump", "SettingsHudSlidingBarMusic", "OldSongs",
         "SelectLanguageButton"});
    EXPECT_FALSE(IsShown("LanguageButtonInternet"));
    Tap({"LanguageButtonEnglish", "escape"});
    EXPECT_TRUE(JX_AudioManager::Instance->OldSongs());

    // Choosing the profile again reads it from the disk.
    Profiles().SaveIfNeeded();
    // Both values are changed after the save, so finding the earlier ones again proves that they
    // came from the file.
    JX_HudManager::Instance->SetHudMode(HudMode::TwoFingers);
    JX_AudioManager::Instance->SetSongVolume(0);
    Tap({"SelectProfileButton", "Profile0"});
    EXPECT_EQ(JX_HudManager::Instance->GetHudMode(), HudMode::AccelerometerWithJump);
    // The tap on the sliding bar should set about half the volume, and 0.02 is left for
    // inexactness.
    EXPECT_NEAR(JX_AudioManager::Instance->GetSongVolume(), 0.5f, 0.02f);
    EXPECT_FALSE(Profiles().GetNewSongs());
    EXPECT_FALSE(Profiles().UnviewedSettingsHappened(SettingsUnviewedElements::HasViewedOldSongs));

    Tap({"SettingsButton", "SelectLanguageButton", "LanguageButtonGalician"});
    EXPECT_EQ(JX_TextManager::Instance->GetSelectedLanguage(), Language::Galician);
    EXPECT_EQ(State(), SettingsMenu);
}

TEST_F(Screens, QualitySwitchesFlipAndForget) {
    Open();
    JX_MenuManager::Instance->SetGameState(QualityOptions);
    // VSync starts off and AutoQuality on, so one tap turns each the other way.
    Tap({"VSync", "AutoQuality"});
    EXPECT_TRUE(Get<JX_HudOnOffToggle>("VSync")->IsOn());
    EXPECT_FALSE(Get<JX_HudOnOffToggle>("AutoQuality")->IsOn());
    Follow({{"escape", SettingsMenu}});
    // Entering the screen again shows the values it began with, as neither switch keeps what was
    // chosen.
    JX_MenuManager::Instance->SetGameState(QualityOptions);
    EXPECT_FALSE(Get<JX_HudOnOffToggle>("VSync")->IsOn());
    EXPECT_TRUE(Get<JX_HudOnOffToggle>("AutoQuality")->IsOn());
}

TEST_F(Screens, ShareFoldsOutLinksThatOpen) {
    Open();
    // The first tap unfolds the links and the last folds them away again. The addresses are
    // expected in the order of the taps between.
    Tap({"ShareButton", "FacebookButton", "TwitterButton", "ShareButton"});
    EXPECT_THAT(Game().OpenedAddresses(), ElementsAre(HasSubstr("/friends"), HasSubstr("/news")));
    EXPECT_FALSE(IsShown("FacebookButton"));
    EXPECT_EQ(State(), MainMenu);
}

TEST_F(Screens, RatingIsAskedOnceAfterAnHour) {
    OpenAsReader();
    // The prompt is looked for on returning to MainMenu, hence the detour through the settings.
    // The time has to be set before escape, or the return would be judged by the old one.
    const auto returnAfter = [&](float seconds) {
        Tap({"SettingsButton"});
        JX_GameWorldManager::Instance->SetTimePlayed(seconds);
        Tap({"escape"});
        return IsShown("RatePrompt");
    };
    // An hour is 3600 seconds: 3590 falls just short of it and 3601 lies just beyond.
    EXPECT_FALSE(returnAfter(3590));
    ASSERT_TRUE(returnAfter(3601));
    // The prompt has to take the taps meant for what lies under it, so a point in the middle of
    // SettingsButton must hit RatePrompt.
    const Vec2 beneath =
        JX_HudManager::Instance->HudToScreen(Get<JX_HudElement>("SettingsButton")->quad.GetCenterPosition());
    EXPECT_EQ(JX_HudManager::Instance->CheckIfItWouldClick(beneath)->Name(), "RatePrompt");
    Tap({"RateThisAppOk"});
    EXPECT_THAT(Game().OpenedAddresses(), ElementsAre(HasSubstr("/rate")));
    // Two and a half hours of play bring no second prompt once the first has been answered.
    EXPECT_FALSE(returnAfter(9000));
}

TEST_F(Screens, CheckNamesTheElementThatASceneLacks) {
    AddFile("scenes/Case.yaml",
            "objects: [{template: Level}, {template: PauseScreens, remove: [ConfirmResetLevelNo]}]");
    engine::ObjectBuilder builder(engine::GetResources());
    playtest::Audit audit;
    // The audit is put together by hand from two subjects: the template HudManager, built as a
    // partial one, and the scene from which one button was removed.
    audit.subjects.push_back({"HudManager"});
    audit.subjects[0].roots.push_back(
        builder.BuildTemplate("HudManager", engine::ObjectBuilder::Completeness::Partial));
    audit.subjects.push_back({"Case", true, engine::ObjectBuilder(engine::GetResources()).BuildScene("Case")});
    playtest::CheckScreensHaveTheirElements(audit);
    EXPECT_THAT(audit.findings, ElementsAre(testing::EndsWith("lacks the HUD elements ConfirmResetLevelNo")));
}

TEST_F(Screens, CheckNamesAButtonThatLeadsToNoState) {
    // The flag tells whether a finding is expected. A BackButton without a gameStateWhenPressed is
    // reported, and the same button with MainMenu set is not.
    const std::pair<const char*, bool> cases[] = {
        {"{template: BackButton, name: Back}", true},
        {"{template: BackButton, name: Back, set: {JX_HudMenuButton: {gameStateWhenPressed: MainMenu}}}", false},
        {"{template: SettingsElements}", false},
    };
    for (int number = 0; const auto& [objects, found] : cases) {
        SCOPED_TRACE(objects);
        // Each case gets a scene name of its own, Case1 to Case3, so none depends on a file
        // written for another.
        const std::string scene = fmt::format("Case{}", ++number);
        AddFile(fmt::format("scenes/{}.yaml", scene), fmt::format("objects: [{}]", objects));
        playtest::Audit audit;
        audit.subjects.push_back({scene, true, engine::ObjectBuilder(engine::GetResources()).BuildScene(scene)});
        playtest::CheckButtonsLeadToAState(audit);
        if (found) {
            EXPECT_THAT(audit.findings,
                        ElementsAre(HasSubstr("JX_HudMenuButton on \"Back\" would leave the screen empty")));
        } else {
            EXPECT_THAT(audit.findings, testing::IsEmpty());
        }
    }
}

}  // namespace
