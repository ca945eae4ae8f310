/*
 * Drives the menu state machine from within a running level. The tests set a state or push a
 * device event, let the game run where time has to pass, and then read back the state, the
 * elements on the HUD, the pause flag of the world or the profile. Several of them walk through a
 * chain of states in which each check depends on the state the one before left behind.
 */
#include "menus/menu_manager.h"

#include "engine/io/input.h"
#include "hud/curtain/hud_loading.h"
#include "level/yard_test.h"
#include "services/profiles/profile_manager.h"

namespace {

using enum GameState;

/// The state machine runs here in a level, so it also has to bear the absence of every menu object.
class MenuManagerTest : public YardTest {
protected:
    void SetUp() override { Begin(); }

    static JX_MenuManager& Menus() { return *JX_MenuManager::Instance; }
    static JX_ProfileManager& Profiles() { return *JX_ProfileManager::Instance; }
    static bool OnHud(std::string_view name) { return JX_HudManager::Instance->HasHudElement(name); }
};

TEST_F(MenuManagerTest, PauseScreensKeepTheWorldPausedAndRememberWhereItWas) {
    Game().Push({.kind = engine::DeviceEvent::Kind::FocusLost});
    Play("until state PauseMainMenu");
    EXPECT_FALSE(OnHud("HudPause"));
    // Moving between the pause screens must not replace the remembered state:
    // SetGameStateBeforePause below has to lead to Playing and not to PauseMainMenu.
    Menus().SetGameState(PauseSettingsMenu);
    Menus().OnESCAction();
    EXPECT_EQ(Menus().GetGameState(), PauseMainMenu);
    EXPECT_TRUE(World().IsPaused());

    Menus().SetGameStateBeforePause();
    EXPECT_EQ(Menus().GetGameState(), Playing);
    EXPECT_FALSE(World().IsPaused());
    EXPECT_TRUE(OnHud("HudPause"));
}

TEST_F(MenuManagerTest, PlayShowsTheControlsOfTheSchemeAndThePainterOnceThereIsInk) {
    // Each row holds the scheme, whether HudJump is expected and whether HudSlider is.
    const std::tuple<HudMode, bool, bool> schemes[] = {{HudMode::TwoFingers, true, true},
                                                       {HudMode::AccelerometerWithJump, true, false},
                                                       {HudMode::Accelerometer, false, false}};
    for (const auto& [scheme, jump, slider] : schemes) {
        JX_HudManager::Instance->SetHudMode(scheme);
        // The state itself stays the same, so it is reloaded to have its elements chosen anew for
        // the scheme.
        Menus().ReloadState();
        EXPECT_EQ(OnHud("HudJump"), jump);
        EXPECT_EQ(OnHud("HudSlider"), slider);
    }
    EXPECT_FALSE(OnHud("HudTerrainPainter"));
    World().SetGameEventHappened(GameEvent::GetBlueColor);
    Menus().ReloadState();
    EXPECT_TRUE(OnHud("HudTerrainPainter"));
}

TEST_F(MenuManagerTest, EscapePausesAMinigameOnlyWhileTheCurtainIsClear) {
    Menus().SetGameState(Minigame);
    Menus().OnESCAction();
    EXPECT_EQ(Menus().GetGameState(), MinigamePause);
    // The level's pause and the minigame's share SelectLanguagePause. Its way back depends on
    // where the pause began, here in Minigame, so it leads to the minigame's settings.
    Menus().SetGameState(SelectLanguagePause);
    Menus().OnESCAction();
    EXPECT_EQ(Menus().GetGameState(), PauseMinigameSettingsMenu);

    Menus().SetGameStateBeforePause();
    // With the loading curtain forced up, the key that paused the minigame above must leave the
    // state alone.
    JX_HudLoading::Instance->ForceShow();
    Menus().OnESCAction();
    EXPECT_EQ(Menus().GetGameState(), Minigame);
}

TEST_F(MenuManagerTest, TheDefaultMapIsThatOfTheProfilesWorldOrOnAReplayItsLastLevels) {
    // The hundreds of a level number give its world, so 305 belongs to world 3 and 508 to world 5.
    Profiles().UpdateSelectedProfileLevel(305, true);
    EXPECT_EQ(Menus().GetDefaultSelectLevelState(), SelectLevelMenuWorld03);
    Profiles().UpdateSelectedProfileLevel(508, true);
    // Once the game is cleared, level 508 no longer decides and the map is that of world 1. When
    // only the last challenge is left, it is that of world 5 again.
    World().SetGameEventHappened(GameEvent::GameCleared);
    EXPECT_EQ(Menus().GetDefaultSelectLevelState(), SelectLevelMenuWorld01);
    World().SetGameEventHappened(GameEvent::ClearedAllLevelsInChallengeModeExceptLast);
    EXPECT_EQ(Menus().GetDefaultSelectLevelState(), SelectLevelMenuWorld05);
}

TEST_F(MenuManagerTest, ANameKeepsWhatWasTypedInTheFrameOfReturnAndACancelledOneMakesNoProfile) {
    Menus().SetGameState(MainMenu);
    Menus().SetGameState(KeyboardInputProfileNameFirstTime);
    // The name is typed out in full before escape, so the check below shows that cancelling drops
    // the text.
    Play("wait 0.1\ntype Nobody\npress escape\nuntil state MainMenu");
    EXPECT_NE(Profiles().GetCurrentProfileName(), "Nobody");

    Menus().SetGameState(KeyboardInputProfileNameFirstTime);
    Play("wait 0.1\ntype Wr");
    // Both events are pushed before the game runs on, so "en" and Return arrive in the same frame.
    // Handling Return ahead of the text would name the profile "Wr".
    Game().Push({.kind = engine::DeviceEvent::Kind::Text, .text = "en"});
    Game().Push({.kind = engine::DeviceEvent::Kind::KeyDown, .key = engine::Key::Return});
    Play("until state SelectControlsFirstTime\nexpect event StartedGame");
    EXPECT_EQ(Profiles().GetCurrentProfileName(), "Wren");
}

TEST_F(MenuManagerTest, QuittingWritesThePendingSave) {
    Profiles().CreateProfile("Wren", 0);
    World().SetGameEventHappened(GameEvent::YouAreZezo);
    // The event is so far only pending. LoadProfile reads slot 0 back, so the event survives only
    // if entering Quit wrote it out.
    Menus().SetGameState(Quit);
    Profiles().LoadProfile(0);
    EXPECT_TRUE(Profiles().EventHappened(GameEvent::YouAreZezo));
}

}  // namespace
