/*
 * Drives the menus and the game as one state machine. SetGameState ends the old screen, pauses or
 * resumes the world, and starts the new screen. Moves between the main menu and some of its
 * screens pass through an intermediate state until the background's animation is over. The escape
 * key, an application pause and a lost or regained controller all end in such state changes, while
 * OnUpdate does the timed work of the current state. Nothing is updated until canStartUpdating is
 * set.
 */
#include "menus/menu_manager.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "menus/gallery/hud_button_art_gallery_high_resolution.h"
#include "menus/menu_screens.h"
#include "menus/select_level/hud_menu_background_controller_main_menu.h"
#include "minigames/mini_game_controller.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"
#include "terrain/paint/brush_manager.h"

using enum GameState;

namespace {

constexpr int kEscapeClickId = 2;

bool IsOneOf(GameState state, std::initializer_list<GameState> states) {
    return std::ranges::find(states, state) != states.end();
}

bool StateNeedsInsideVoidTransition(GameState from, GameState to) {
    return from == MainMenu && IsOneOf(to, {SettingsMenu, SelectProfileMenu, KeyboardInputProfileNameFirstTime,
                                            ExtrasMenu, SelectControlsFirstTime, SelectLanguage});
}

// The list differs from the inward one. SelectControlsFirstTime is entered with a transition but
// left without one, while KeyboardInputProfileName and SelectLanguageFirstTime have a transition
// just on the way back.
bool StateNeedsOutsideVoidTransition(GameState from, GameState to) {
    return to == MainMenu &&
           IsOneOf(from, {SettingsMenu, SelectProfileMenu, KeyboardInputProfileName, KeyboardInputProfileNameFirstTime,
                          ExtrasMenu, SelectLanguageFirstTime, SelectLanguage});
}

/// Where the escape key leads from the screens that need no button pressed for it.
std::optional<GameState> ScreenBefore(GameState state) {
    switch (state) {
        case KeyboardInputProfileName:
        case DeleteProfileConfirmation: return SelectProfileMenu;
        case KeyboardInputProfileNameFirstTime:
        case SettingsMenu:
        case SelectProfileMenu:
        case ExtrasMenu:
        case SelectControlsFirstTime: return MainMenu;
        case QualityOptions:
        case SelectLanguage: return SettingsMenu;
        case PauseSettingsMenu:
        case PauseConfirmBackToMainMenu:
        case PauseConfirmResetLevel: return PauseMainMenu;
        case PauseQualityOptions:
        case SelectLanguagePause: return PauseSettingsMenu;
        case PauseHudPaletteConfirmResetLevel: return Playing;
        case ConfirmMinigameBackToMainMenu:
        case ConfirmMinigameResetLevel: return MinigameFinish;
        case ConfirmPauseMinigameBackToMainMenu:
        case ConfirmPauseMinigameResetLevel:
        case PauseMinigameSettingsMenu: return MinigamePause;
        case MinigamePause: return Minigame;
        // A minigame cannot be paused while the loading screen still covers it. The empty result
        // makes GoBack return false, so no click is heard either.
        case Minigame: return JX_HudLoading::Instance->IsClear() ? std::optional(MinigamePause) : std::nullopt;
        default: return std::nullopt;
    }
}

// Tells whether the element was there, which GoBack uses to find out what the gallery is showing.
bool Click(std::string_view name) {
    const Ref<JX_HudElement> element = JX_HudManager::Instance->GetHudElement(name);
    if (element) element->DoClick(kEscapeClickId);
    return static_cast<bool>(element);
}

/// Has an element on the HUD read the mode and the progress again.
void UpdateHudElement(std::string_view name) {
    if (const Ref<JX_HudElement> element = JX_HudManager::Instance->GetHudElement(name)) element->OnAddedToHudManager();
}

// Skips a null object, as the covers are looked up by name and may be absent.
void SetDrawn(Ref<Object> object, bool drawn) {
    if (object) object->GetComponent<engine::Renderer>()->SetEnabled(drawn);
}

}  // namespace

void JX_MenuManager::Describe(engine::Schema<JX_MenuManager>& schema) {
    schema.Extends<JX_Manager>()
        .Field("startingMenuForFirstTimeDelay", &JX_MenuManager::startingMenuForFirstTimeDelay)
        .Field("appearingBackgroundsZ", &JX_MenuManager::appearingBackgroundsZ)
        .Field("currentBackgroundsZ", &JX_MenuManager::currentBackgroundsZ)
        .Field("alertSound", &JX_MenuManager::alertSound)
        .On(msg::Reset, &JX_MenuManager::Reset);
}

void JX_MenuManager::OnCreate() {
    Instance = this;
}

void JX_MenuManager::Initialize() {
    JX_Manager::Initialize();
    JX_HudManager& hud = *JX_HudManager::Instance;
    for (const auto name : {"HudLoading", "HudLoadingBall", "HudLoadingStars", "HudFocusPointLightSpark",
                            "HudFocusPointDarkness", "HudAchievement"}) {
        hud.AddHudElement(name);
    }
    // These two are on the HUD from the start but stay hidden until something shows them.
    for (const auto name : {"HudFocusPointLightSpark", "HudAchievement"}) {
        if (const Ref<JX_HudElement> element = hud.GetHudElement(name)) element->ForceHide();
    }
    JX_TextManager::Instance->LoadTextPack("Menu");
    if (JX_GameWorldManager::Instance->isBeta) hud.AddHudElement("HudBetaDebug");
}

// Finds the covers by name, so the level's objects must exist when this is called.
void JX_MenuManager::InitializeLevel() {
    ForceMainMenuOutSideVoid();
    quadMainMenu = engine::Find("BlackQuadMainMenu");
    costatsL = engine::Find("CostatsA");
    costatsR = engine::Find("CostatsB");
}

void JX_MenuManager::InitializeMinigameController() {
    mMinigameController = JX_MiniGameController::Instance;
}

void JX_MenuManager::ForceMainMenuOutSideVoid() {
    mainMenuVoidController = JX_HudMenuBackgroundControllerMainMenu::Instance;
}

// Leaves the current state and the states to return to alone, so the screen does not change.
void JX_MenuManager::Reset() {
    keyboardInput.Reset();
    currentProfileSlot = 0;
    doNotAddPalette = false;
    sartingMenuForFirstTime = false;
    mainMenuFrames = {};
}

// Decides for PauseOrResumeFor whether the world stands still. A new state that must stop the game
// has to be listed here, or entering it will resume the world. MinigameFinish is included, so the
// world is paused behind the finish screen too.
bool JX_MenuManager::IsPauseGameState(GameState state) {
    return IsOneOf(state,
                   {PauseMainMenu, PauseSettingsMenu, PauseConfirmBackToMainMenu, PauseConfirmResetLevel,
                    PauseHudPaletteConfirmResetLevel, PauseQualityOptions, SelectLanguagePause, PauseDisconnectedPad,
                    MinigameFinish, ConfirmMinigameBackToMainMenu, ConfirmMinigameResetLevel, MinigamePause,
                    ConfirmPauseMinigameBackToMainMenu, ConfirmPauseMinigameResetLevel, PauseMinigameSettingsMenu});
}

bool JX_MenuManager::IsMenuMode(GameState state) {
    // Just two of the pause states count as menus. PauseMainMenu, for one, does not.
    if (IsPauseGameState(state)) return IsOneOf(state, {PauseHudPaletteConfirmResetLevel, PauseMinigameSettingsMenu});
    return !IsOneOf(state, {LoadingPlayMode, Playing, LoadingCutSceneStoryTelling, CutSceneStoryTelling, Minigame});
}

bool JX_MenuManager::IsPlayingGameState() const {
    return currentGameState == Playing || currentGameState == CutSceneStoryTelling;
}

// Can be asked before the loading screen exists, and is then false.
bool JX_MenuManager::IsLoadingScreenActive() const {
    return JX_HudLoading::Instance && JX_HudLoading::Instance->IsActive();
}

// Picks the screen that stands for SelectLevelDefault. It is more than a query: until the
// challenge mode's animation is recorded as done, it also sends a replaying profile back to the
// first level. The levels are read after that, so they take it into account.
GameState JX_MenuManager::GetDefaultSelectLevelState() {
    JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    const bool replaying = profiles.EventHappened(GameEvent::GameCleared) || world.IsChallengeModeActivated();
    if (replaying && !profiles.EventHappened(GameEvent::AutoActivateChallengeModeAnimationDone)) {
        profiles.UpdateSelectedProfileLevel(JX_Profile::kFirstLevelNumber, true);
    }

    const int lastPlayed = profiles.GetSelectedProfileLastLevelPlayed();
    const bool onlyLastChallengeLeft = profiles.EventHappened(GameEvent::ClearedAllLevelsInChallengeModeExceptLast) &&
                                       !profiles.EventHappened(GameEvent::GameClearedInChallengeMode);
    int level = profiles.GetSelectedProfileLevel();
    // With one challenge left, the map of the last level opens, unless the animation for the level
    // last played is still due. The check for an empty list protects back(), which needs an
    // element.
    if (onlyLastChallengeLeft && !world.HasToDoClearedInChallengeModeAnimation(lastPlayed) &&
        !world.levelNumbers.empty()) {
        level = world.levelNumbers.back();
    } else if (replaying && level > kWorldCount * 100) {
        level = lastPlayed;
    }
    // The hundreds of a level number are its world: 305 opens the map of world 3, and 99 the main
    // menu. The minimum keeps a number past the last world on the last map.
    return level < 100 ? MainMenu : MapOfWorld(std::min(level / 100, kWorldCount));
}

// SelectLevelDefault is swapped for a real state first, so it never becomes the current one. A
// move with a transition takes two calls. From MainMenu to SettingsMenu, the first ends the main
// menu and makes VoidTransitionInside current. The second comes from that state, matches neither
// transition test, and starts SettingsMenu.
void JX_MenuManager::SetGameState(GameState newGameState) {
    if (newGameState == SelectLevelDefault) {
        newGameState = GetDefaultSelectLevelState();
        if (newGameState == MainMenu) {
            // The main menu has a level of its own, so that is loaded and the current state is
            // left as it is here.
            JX_GameWorldManager::Instance->LoadLevel("Menu", false);
            return;
        }
    }
    // The language screen is shared, and only knows the way back to a level's settings.
    if (newGameState == PauseSettingsMenu && IsPauseGameState(currentGameState) && gameStateBeforePause == Minigame) {
        newGameState = PauseMinigameSettingsMenu;
    }
    // Compared after the replacements above, so that the final state counts. To build the current
    // screen anew, use ReloadState.
    if (newGameState == currentGameState) return;

    ShowMainMenuCovers(newGameState == MainMenu);
    // Must run while currentGameState is still the old state, which it records as the one to
    // return to.
    PauseOrResumeFor(newGameState);
    nextGameState = newGameState;
    EndGameState(currentGameState, newGameState);

    if (StateNeedsInsideVoidTransition(currentGameState, newGameState)) {
        BeginVoidTransition(VoidTransitionInside, newGameState);
    } else if (StateNeedsOutsideVoidTransition(currentGameState, newGameState)) {
        BeginVoidTransition(VoidTransitionOutside, newGameState);
    } else {
        StartGameState(newGameState);
        currentGameState = newGameState;
    }
}

// Ends and starts the same state directly, because SetGameState would return early. Pausing and
// transitions are not involved.
void JX_MenuManager::ReloadState() {
    EndGameState(currentGameState, currentGameState);
    StartGameState(currentGameState);
}

void JX_MenuManager::ShowMainMenuCovers(bool onMainMenu) {
    // The quad stands for all three covers: without it, the other two are left alone as well.
    if (!quadMainMenu) return;
    SetDrawn(quadMainMenu, false);
    SetDrawn(costatsL, onMainMenu);
    SetDrawn(costatsR, onMainMenu);
}

void JX_MenuManager::PauseOrResumeFor(GameState state) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // Recorded before the early return, because a controller can be lost when the game is already
    // paused. From PauseMainMenu the world's pause does not change, yet that screen must come
    // back.
    if (state == PauseDisconnectedPad) gameStateBeforeDisconnectedPad = currentGameState;
    // A move between two pause screens ends here, so gameStateBeforePause still names the state in
    // which the pause began, such as Minigame.
    if (IsPauseGameState(state) == world.IsPaused()) return;
    if (world.IsPaused()) {
        world.Unpause();
    } else {
        world.Pause();
        gameStateBeforePause = currentGameState;
    }
}

void JX_MenuManager::BeginVoidTransition(GameState transition, GameState target) {
    stateAfterVoidTransition = target;
    currentGameState = transition;
    // This may call SetGameState at once, so the target and the transition state must both be set
    // before it.
    UpdateVoidTransition();
}

void JX_MenuManager::UpdateVoidTransition() {
    // Without a background controller there is no animation to wait for, and the target starts
    // immediately.
    if (!mainMenuVoidController || !mainMenuVoidController->IsDoingAnimation()) SetGameState(stateAfterVoidTransition);
}

// Just starts the fade. OnUpdate sees doLoadingFirstLevel and loads the level once the loading
// screen is opaque, so the change is not seen.
void JX_MenuManager::DoFadeOutAndLoadFirstLevel() {
    JX_GameWorldManager::Instance->SetGameEventHappened(GameEvent::StartedGame);
    JX_HudLoading::Instance->SetColor(LoadingColor::Black);
    JX_HudLoading::Instance->Show(true, true);
    doLoadingFirstLevel = true;
    JX_GameWorldManager::Instance->FadeOutSong();
}

void JX_MenuManager::PlayAlertSound() {
    JX_AudioManager::Instance->PlayFx(alertSound, Owner(), true);
}

void JX_MenuManager::OnESCAction() {
    if (GoBack()) JX_AudioManager::Instance->PlayFx("FxClick", Owner(), true);
}

// Returns true when the current screen has a way back, which is what makes OnESCAction play the
// click.
bool JX_MenuManager::GoBack() {
    if (const int world = WorldOfMap(currentGameState)) {
        if (JX_BrushManager::Instance->IsMouseVisisble()) Click(fmt::format("SelectLevelBackToMainMenu{}", world));
    } else if (currentGameState == GameState::Achievements) {
        Click("AchievementsBackToMainMenu");
    } else if (currentGameState == ArtGallery) {
        // Showing the large picture takes the back button off the HUD. If the button is missing,
        // the picture is what has to be closed.
        if (!Click("ExtrasBackToMainMenu")) JX_HudButtonArtGalleryHighResolution::Instance->OnESCAction();
    } else if (const std::optional<GameState> before = ScreenBefore(currentGameState)) {
        if (currentGameState == KeyboardInputProfileNameFirstTime) keyboardInput.Reset();
        SetGameState(*before);
    } else {
        return false;
    }
    return true;
}

void JX_MenuManager::OnApplicationPause(bool /*paused*/) {
    // The argument is ignored, so leaving and returning both ask for the pause menu. If it is
    // already open, SetGameState does nothing.
    if (canStartUpdating && JX_HudManager::Instance->HasHudElement("HudPause")) SetGameState(PauseMainMenu);
}

void JX_MenuManager::OnUpdate() {
    if (!canStartUpdating) return;
    if (doLoadingFirstLevel && JX_HudLoading::Instance->IsOpaque()) {
        // Lowered before the load, so that the level is requested once.
        doLoadingFirstLevel = false;
        JX_GameWorldManager::Instance->LoadLevel(JX_GameWorldManager::Instance->GetFirstLevel(), true);
    }

    switch (currentGameState) {
        case MainMenu: UpdateMainMenuDelay(); break;
        case KeyboardInputProfileName:
        case KeyboardInputProfileNameFirstTime: UpdateKeyBoardInput(); break;
        case AddsScreen: UpdateAddsScreen(); break;
        case PauseDisconnectedPad:
            if (!JX_InputManager::Instance->AllControllersDisconnected()) SetGameState(gameStateBeforeDisconnectedPad);
            break;
        default:
            // The order matters: the flag stays raised until a world's map is open, and exchange
            // then lowers it, so one request gives one refresh.
            if (WorldOfMap(currentGameState) > 0 && std::exchange(activateUpdateChallengeModeLevels, false)) {
                UpdateChallengeModeLevels();
            }
    }
}

void JX_MenuManager::UpdateMainMenuDelay() {
    if (!sartingMenuForFirstTime) return;
    // Repeated on each update of the delay, so the loading screen stays up until the time has
    // passed. Only then is it hidden and control given back.
    JX_HudLoading::Instance->ForceShow();
    elapsedTimeSinceMainMenuStart += mainMenuFrames.Count(engine::DeltaTime());
    if (elapsedTimeSinceMainMenuStart < startingMenuForFirstTimeDelay) return;
    sartingMenuForFirstTime = false;
    JX_HudLoading::Instance->Hide();
    JX_InputManager::Instance->EnableControl();
}

// Goes through the levels of every world, whichever map is open. UpdateHudElement skips names that
// the HUD does not find.
void JX_MenuManager::UpdateChallengeModeLevels() {
    for (int world = 1; world <= kWorldCount; ++world) {
        for (const ScreenElement& level : WorldLevels(world)) UpdateHudElement(level.name);
    }
}

// Works over several updates: a clear loading screen is told to show, and once it is opaque the
// starting level is loaded. The flag makes sure that the opaque screen is one that was asked for
// here, and not one left from before.
void JX_MenuManager::UpdateAddsScreen() {
    if (JX_HudLoading::Instance->IsClear()) {
        JX_HudLoading::Instance->Show();
        addLoadingScreenDone = true;
    } else if (addLoadingScreenDone && JX_HudLoading::Instance->IsOpaque()) {
        JX_GameWorldManager::Instance->LoadLevel(JX_GameWorldManager::Instance->startingLevel, true);
    }
}
