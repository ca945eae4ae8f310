// What each game state does as it starts and ends, besides showing its elements.

#include "engine/graphics/text_mesh.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "menus/gallery/hud_button_art_gallery_low_resolution.h"
#include "menus/menu_manager.h"
#include "menus/menu_screens.h"
#include "menus/profiles/hud_button_profile.h"
#include "minigames/mini_game_controller.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

using enum GameState;

namespace {

// The frames right after a load are long, and would swallow the start of the fade.
constexpr int kCurtainFramesToSkip = 2;

// Conditions are asked once, here, so one that changes while the screen is open has no effect
// until the state starts again. An element without a condition goes on in any case.
void Add(const Screen& screen) {
    for (const auto& [name, shownIf] : screen) {
        if (!shownIf || shownIf()) JX_HudManager::Instance->AddHudElement(name);
    }
}

// The conditions are left out on purpose: an answer may have changed since Add, and some elements
// are put on later by other code. RemoveHudElement is therefore also called for names that were
// never added.
void Remove(const Screen& screen) {
    for (const ScreenElement& element : screen) JX_HudManager::Instance->RemoveHudElement(element.name);
}

// The curtain is forced up before it is hidden, so that the fade starts from a shown curtain
// whatever its state was. The skip then covers the long frames.
void LiftCurtain() {
    JX_HudLoading::Instance->ForceShow();
    JX_HudLoading::Instance->Hide();
    JX_HudLoading::Instance->SkipFrames(kCurtainFramesToSkip);
}

// Does nothing if the object or its profile component is missing. The slot has to be set before
// the button goes on the HUD, which is why PrepareScreen calls this rather than StartGameState.
void ShowSlotOn(std::string_view buttonName, int slot) {
    const Ref<Object> object = engine::Find(buttonName);
    if (const auto button = object ? object->GetComponent<JX_HudButtonProfile>() : nullptr) {
        button->profileSlotNumber = slot;
    }
}

// Without the button or its "AssociatedText" child nothing happens, but a label that is found must
// carry a TextMesh, for that is used unchecked.
void ShowTypedName(std::string_view name) {
    const Ref<Object> button = engine::Find("ProfileToInputName");
    if (const Ref<Object> label = button ? button->FindChild("AssociatedText") : nullptr) {
        label->GetComponent<engine::TextMesh>()->SetText(name);
    }
}

// Runs at each start of the main menu. The last event marks the switch as done, so a player who
// then picks another language keeps it on later visits.
void OfferInternetLanguageOnce() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (world.EventHappened(GameEvent::GameClearedInChallengeMode) &&
        JX_TextManager::Instance->HasUnlockedInternetLanguage() &&
        !world.EventHappened(GameEvent::AutoActivateInternetLanguageDone)) {
        JX_TextManager::Instance->SetSelectedLanguage(Language::Internet);
        world.SetGameEventHappened(GameEvent::AutoActivateInternetLanguageDone);
    }
}

}  // namespace

// The order matters: PrepareScreen sets up what the elements read, Add puts them on the HUD, and
// the cases below may then look those elements up.
void JX_MenuManager::StartGameState(GameState state) {
    PrepareScreen(state);
    Add(ScreenOf(state));

    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    switch (state) {
        case LoadingPlayMode: world.InitializeLevel(currentLevelNumber, false); break;
        case LoadingCutSceneStoryTelling: world.InitializeLevel(currentLevelNumber, true); break;
        case LoadingMenuMode: world.InitializeMenuMode(); break;
        case Playing: StartPlayingGameState(); break;
        case MainMenu:
            // The flag is cleared when the main menu ends, so later visits skip the curtain and
            // leave the controls alone.
            if (!sartingMenuForFirstTime) break;
            JX_HudLoading::Instance->ForceShow();
            JX_InputManager::Instance->DisableControl();
            break;
        case KeyboardInputProfileName:
        case KeyboardInputProfileNameFirstTime: StartNameEntry(state); break;
        case DeleteProfileConfirmation:
            // GetHudElement can find the button because Add has already run. Its slot number was
            // set in PrepareScreen.
            if (const auto doomed = JX_HudManager::Instance->GetHudElement("ProfileToConfirmDelete")) doomed->Disable();
            break;
        case SelectLanguageFirstTime: JX_AudioManager::Instance->Pause(); break;
        case AddsScreen: addLoadingScreenDone = false; break;
        case ArtGallery:
            // The markers are added even when there is no browser; EndGameState removes them in
            // both cases too.
            if (const auto browser = JX_HudButtonArtGalleryLowResolution::Instance) browser->Init();
            Add(GalleryPageMarkers());
            break;
        case MinigameFinish:
            if (!mMinigameController) break;
            mMinigameController->ShowTrophy();
            mMinigameController->SpawnFinish();
            break;
        case Quit:
            JX_ProfileManager::Instance->SaveIfNeeded();
            engine::Quit();
            break;
        default: break;
    }
}

// World maps have no case of their own. They are recognised in the default branch, where
// WorldOfMap gives 1 or more for a map and 0 for the rest.
void JX_MenuManager::PrepareScreen(GameState state) {
    switch (state) {
        case MainMenu:
            elapsedTimeSinceMainMenuStart = 0;
            OfferInternetLanguageOnce();
            JX_ProfileManager::Instance->UnloadAllProfilesExceptSelected();
            rateApp.RateAppPetition();
            break;
        case KeyboardInputProfileName:
        case KeyboardInputProfileNameFirstTime: ShowSlotOn("ProfileToInputName", currentProfileSlot); break;
        // Falls through to share the alert sound with the two pause questions. The slot is the one
        // to delete, which is kept apart from currentProfileSlot.
        case DeleteProfileConfirmation: ShowSlotOn("ProfileToConfirmDelete", profileSlotToDelete); [[fallthrough]];
        case PauseConfirmBackToMainMenu:
        case PauseConfirmResetLevel: PlayAlertSound(); break;
        case ArtGallery: JX_TextManager::Instance->LoadTextPack("ArtGallery"); break;
        default:
            if (WorldOfMap(state) > 0) JX_ProfileManager::Instance->CheckColorEventsClearedLevelsAndGetColors();
    }
}

void JX_MenuManager::EndGameState(GameState state, GameState next) {
    Remove(ScreenOf(state));

    JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    switch (state) {
        case LoadingPlayMode:
        case LoadingCutSceneStoryTelling:
        case LoadingMenuMode: LiftCurtain(); break;
        case Playing:
            // Going from play to a pause state keeps voices and effects; going anywhere else cuts
            // them off.
            if (!IsPauseGameState(next)) JX_AudioManager::Instance->StopAllVoiceAndFx();
            break;
        case PauseConfirmBackToMainMenu:
            if (next == LoadingMenuMode) Remove(ScreenOf(Playing));
            break;
        case MainMenu: sartingMenuForFirstTime = false; break;
        case SettingsMenu:
        case PauseSettingsMenu:
        case PauseMinigameSettingsMenu:
        case QualityOptions:
        case PauseQualityOptions:
            // Settings are written on the way out, whichever screen comes next, so there is no
            // path that discards a change.
            profiles.SaveGame();
            profiles.SaveMetaProfileData();
            break;
        case KeyboardInputProfileName:
        case KeyboardInputProfileNameFirstTime: EndNameEntry(state); break;
        case SelectLanguageFirstTime:
            profiles.hasSelectedDefaultLanguage = true;
            // The flag is set before the loop so that both copies of the meta data are saved with
            // it.
            for (const int copy : {0, 1}) profiles.SaveMetaProfileData(copy);
            JX_AudioManager::Instance->Unpause();
            break;
        case ArtGallery:
            // The browser's own elements are not in ScreenOf, so it has to remove them itself. The
            // text pack goes last, after the elements of the gallery are off the HUD.
            if (const auto browser = JX_HudButtonArtGalleryLowResolution::Instance) browser->RemoveAllHudElements();
            Remove(GalleryPageMarkers());
            JX_TextManager::Instance->UnLoadTextPack("ArtGallery");
            break;
        case MinigameFinish:
            if (mMinigameController) mMinigameController->HideTrophy();
            break;
        default:
            // Drops a refresh still pending for this map, so that it is not carried over to the
            // next screen.
            if (WorldOfMap(state) > 0) activateUpdateChallengeModeLevels = false;
    }
}

void JX_MenuManager::StartPlayingGameState() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // Playing also starts again after a pause, so outside debugging god mode is switched off then
    // as well.
    if (!world.debugging) world.SetGodMode(false);
    world.Unpause();
}

// Clearing keyboardShown keeps an earlier entry from counting as confirmed. The first-time state
// does not open the keyboard here; the first UpdateKeyBoardInput does so.
void JX_MenuManager::StartNameEntry(GameState state) {
    keyboardShown = false;
    keyboardInput.Reset();
    ShowTypedName("");
    if (state == KeyboardInputProfileName) ShowKeyboard();
}

void JX_MenuManager::ShowKeyboard() {
    keyboardInput.Show(true, JX_ProfileManager::maxProfileNameCharacters);
    keyboardInput.Reset();
    keyboardShown = true;
}

void JX_MenuManager::UpdateKeyBoardInput() {
    if (!keyboardShown) {
        ShowKeyboard();
        return;
    }
    // Read before asking whether it is done, or the characters typed in the frame of Return would be lost.
    keyboardInput.UpdateKeyboardInput();
    ShowTypedName(keyboardInput.GetInput());
    // Past this point SetGameState ends the current state, and EndNameEntry asks HasConfirmedName
    // again to decide whether to create the profile. The input must not be reset in between.
    if (!keyboardInput.FinishedReadingInput()) return;

    if (currentGameState == KeyboardInputProfileNameFirstTime) {
        SetGameState(HasConfirmedName() ? SelectControlsFirstTime : MainMenu);
    } else {
        SetGameState(HasConfirmedName() ? MainMenu : SelectProfileMenu);
    }
}

// Return on an empty name counts the same as cancelling: no profile is created, and the player
// goes back to a menu.
bool JX_MenuManager::HasConfirmedName() const {
    return keyboardShown && keyboardInput.FinishedReadingInput() && !keyboardInput.WasCancelled() &&
           !keyboardInput.GetInput().empty();
}

// Runs however the state is left, so going back before the name is finished only hides the
// keyboard. The current profile is saved before the new one is created, loaded and selected in its
// place.
void JX_MenuManager::EndNameEntry(GameState state) {
    if (HasConfirmedName()) {
        JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
        profiles.SaveIfNeeded();
        profiles.CreateProfile(keyboardInput.GetInput(), currentProfileSlot);
        profiles.LoadProfile(currentProfileSlot);
        profiles.SetSelectedProfile(currentProfileSlot, true);
        if (state == KeyboardInputProfileNameFirstTime) {
            JX_GameWorldManager::Instance->SetGameEventHappened(GameEvent::StartedGame);
        }
    }
    keyboardInput.Hide();
}
