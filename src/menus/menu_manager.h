#pragma once

#include <string>
#include <string_view>

#include "framework/long_frame_filter.h"
#include "framework/manager.h"
#include "hud/input/keyboard_input.h"
#include "menus/game_state.h"
#include "menus/social/rate_app.h"

class JX_HudMenuBackgroundControllerMainMenu;
class JX_MiniGameController;

/// The game-state machine. A change of state pauses or resumes the world, takes the old screen's elements off the HUD
/// and puts the new one's on; menu_screens.cpp lists them.
class JX_MenuManager : public JX_Manager {
public:
    static inline Ref<JX_MenuManager> Instance;

    static void Describe(engine::Schema<JX_MenuManager>& schema);

    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    void Initialize() override;
    void InitializeLevel();
    void InitializeMinigameController();
    void Reset();

    /// Does nothing for the state that is current already.
    void SetGameState(GameState newGameState);
    void SetGameStateBeforePause() { SetGameState(gameStateBeforePause); }
    /// Rebuilds the current screen in place.
    void ReloadState();

    GameState GetGameState() const { return currentGameState; }
    /// The world map on which the selected profile belongs; the main menu for one that has reached no world.
    GameState GetDefaultSelectLevelState();
    bool IsPlayingGameState() const;
    bool IsLoadingScreenActive() const;
    static bool IsPauseGameState(GameState state);
    static bool IsMenuMode(GameState state);

    void DoFadeOutAndLoadFirstLevel();
    /// Keeps the curtain up for a moment while the main menu settles.
    void StartingMenuForFirstTime() { sartingMenuForFirstTime = true; }
    void ForceMainMenuOutSideVoid();
    /// Has the world map read the mode and the progress again in the next frame.
    void ActivateUpdateChallengeModeLevels() { activateUpdateChallengeModeLevels = true; }
    void PlayAlertSound();
    /// Goes back one screen.
    void OnESCAction();

    /// While a state starts, `currentGameState` is still the old one and this is the new.
    GameState nextGameState = GameState::NotInitialized;
    GameState gameStateBeforePause = GameState::NotInitialized;
    int currentLevelNumber = 0;
    int currentProfileSlot = 0;
    int profileSlotToDelete = 0;
    bool doNotAddPalette = false;
    float appearingBackgroundsZ = 301;
    float currentBackgroundsZ = 300;

private:
    void ShowMainMenuCovers(bool onMainMenu);
    void PauseOrResumeFor(GameState state);
    void BeginVoidTransition(GameState transition, GameState target);
    void UpdateVoidTransition();
    bool GoBack();

    void UpdateMainMenuDelay();
    void UpdateChallengeModeLevels();
    void UpdateKeyBoardInput();
    void UpdateAddsScreen();

    void StartGameState(GameState state);
    /// What must be in place before the elements are added, for they read it as they are.
    void PrepareScreen(GameState state);
    void EndGameState(GameState state, GameState next);
    void StartPlayingGameState();
    void StartNameEntry(GameState state);
    void EndNameEntry(GameState state);
    void ShowKeyboard();
    bool HasConfirmedName() const;

    float startingMenuForFirstTimeDelay = 2;  // seconds
    std::string alertSound = "FxAlert";

    GameState gameStateBeforeDisconnectedPad = GameState::NotInitialized;
    GameState stateAfterVoidTransition = GameState::NotInitialized;
    Ref<JX_HudMenuBackgroundControllerMainMenu> mainMenuVoidController;
    Ref<JX_MiniGameController> mMinigameController;
    Ref<Object> quadMainMenu, costatsL, costatsR;
    JX_KeyboardInput keyboardInput;
    RateApp rateApp;
    LongFrameFilter mainMenuFrames;
    float elapsedTimeSinceMainMenuStart = 0;
    bool sartingMenuForFirstTime = false;
    bool doLoadingFirstLevel = false;
    bool activateUpdateChallengeModeLevels = false;
    bool addLoadingScreenDone = false;
    bool keyboardShown = false;

    GameState currentGameState = GameState::NotInitialized;
};
