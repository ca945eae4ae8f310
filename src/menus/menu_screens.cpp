/*
 * Turns a game state into the ordered list of HUD element names that make up its screen. ScreenOf
 * is the entry point: it writes some lists out and joins others from shared groups, such as the
 * settings or the languages, with the state's own back button and background. Conditions are
 * stored as function pointers and not called here; the code that adds the elements asks them, and
 * they read the manager singletons, which must exist by then. A state without a case is looked up
 * among the world maps. Nothing is cached, so each call builds a new list.
 */
#include "menus/menu_screens.h"

#include <array>

#include "engine/core/vector_join.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "level/zezo/baby_zezo.h"
#include "menus/gallery/gallery_place.h"
#include "menus/menu_manager.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

using engine::operator+;

namespace {

// The position gives the world number: index 0 is world 1. WorldOfMap and MapOfWorld both count on
// this order, and the list must stay as long as kWorldCount, which sizes the arrow table in
// WorldMap.
constexpr std::array kWorldMaps{GameState::SelectLevelMenuWorld01, GameState::SelectLevelMenuWorld02,
                                GameState::SelectLevelMenuWorld03, GameState::SelectLevelMenuWorld04,
                                GameState::SelectLevelMenuWorld05};
constexpr const char* kMenuBackground = "MainMenu-Background";
constexpr const char* kPauseBackground = "HudPauseBackground";

/// For an element that something on the screen adds later.
bool NotYet() {
    // Keeps the element from being added at the start while its name stays in the list, so that
    // closing the screen still removes it if it was put on meanwhile.
    return false;
}

bool IsDebugging() {
    return JX_GameWorldManager::Instance->debugging;
}

// AccelerometerWithJump passes here but not in UsesSlider, so that mode shows the jump button
// alone; plain Accelerometer shows neither, and any other mode shows both.
bool UsesJumpButton() {
    return JX_HudManager::Instance->GetHudMode() != HudMode::Accelerometer;
}

bool UsesSlider() {
    return UsesJumpButton() && JX_HudManager::Instance->GetHudMode() != HudMode::AccelerometerWithJump;
}

// One of the five inks is enough in any form, while yellow counts only when Zezo is not a baby. A
// baby with yellow alone gets no painter; with yellow and red it does. doNotAddPalette overrules
// them all.
bool MayPaint() {
    using enum GameEvent;
    const auto has = [](GameEvent event) { return JX_ProfileManager::Instance->EventHappened(event); };
    // The cast gives an empty reference when Zezo is in another form, which turns into false.
    const bool isBaby = static_cast<bool>(JX_GameWorldManager::Instance->GetZezo().As<JX_BabyZezo>());
    constexpr std::array kInksOfAnyForm{GetBlueColor, GetEraserColor, GetRedColor, GetGreenColor, GetBrownColor};
    return !JX_MenuManager::Instance->doNotAddPalette &&
           (std::ranges::any_of(kInksOfAnyForm, has) || (has(GetYellowColor) && !isBaby));
}

bool HasOldSongs() {
    return JX_ProfileManager::Instance->GetUnlockedOldSongs();
}

bool HasInternetLanguage() {
    return JX_TextManager::Instance->HasUnlockedInternetLanguage();
}

bool HasRoomForProfiles() {
    return !JX_ProfileManager::Instance->IsMemoryFull();
}

bool HasArcade() {
    const JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    // An empty or corrupted profile is ruled out first, so its unlocked minigames are not asked
    // for.
    return !profiles.SelectedProfileIsEmptyOrCorrupted() &&
           profiles.UnlockedMinigameHappened(UnlockedMinigames::HasUnlockedMinigame1);
}

// Level numbers run in hundreds by world: at level 215, HasReached<2> holds and HasReached<3> does
// not. The world is a template argument because shownIf is a plain function pointer and cannot
// carry a value.
template <int World>
bool HasReached() {
    return JX_ProfileManager::Instance->GetSelectedProfileLevel() >= World * 100;
}

// One line for each group of elements reads better than one for each name.
// clang-format off

Screen Settings() {
    // Shared by the main, pause and minigame settings, each of which adds its own back button and
    // background. The two song buttons have the same condition, so they appear together or not at
    // all.
    return {"ControlsLabel", "ControlsButtonAccelerometerWithJump", "ControlsButtonAccelerometer",
            "ControlsButtonTwoFingers", "AudioLabel", "SettingsHudSlidingBarSFX", "SettingsHudSlidingBarMusic",
            "SettingsHudSlidingBarVoice", "SelectLanguageButton", {"NewSongs", HasOldSongs}, {"OldSongs", HasOldSongs}};
}

Screen Quality() {
    return {"QualitySettingsLabel", "DisplayLabel", "SelectResolutionLeft", "SelectResolutionRight", "ApplyResolution",
            "ScreenResolutionLabel", "RenderToTexturePaintings", "HDTextures", "VSync", "AutoQuality"};
}

Screen Languages() {
    return {"LanguagesLabel", "LanguageButtonEnglish", "LanguageButtonGerman", "LanguageButtonFrench",
            "LanguageButtonItalian", "LanguageButtonSpanish", "LanguageButtonGalician", "LanguageButtonCatalan",
            "LanguageButtonRussian", {"LanguageButtonInternet", HasInternetLanguage}, "LanguageButtonChinese",
            "LanguageButtonKorean", "LanguageButtonJapanese", "LanguageButtonPolish"};
}

/// A question over the paused game.
Screen Confirmation(const std::string& prefix) {
    // The prefix must match the object names: "ConfirmResetLevel" gives "ConfirmResetLevelNo",
    // "ConfirmResetLevelYes" and so on.
    return {prefix + "No", prefix + "Yes", prefix + "Icon", prefix + "Label", kPauseBackground};
}

Screen WorldMap(int world) {
    // One row for each world, in order. The arrow back to the previous world has no condition,
    // while the one onward needs the next world to be reached: from world 3, the arrow to world 4
    // needs level 400.
    const Screen arrows[kWorldCount] = {
        {{"World01-World02Levels", HasReached<2>}},
        {{"World02-World03Levels", HasReached<3>}, "World02-World01Levels"},
        {"World03-World02Levels", {"World03-World04Levels", HasReached<4>}},
        {"World04-World03Levels", {"World04-World05Levels", HasReached<5>}},
        {"World05-World04Levels"}};
    // The world must be from 1 to kWorldCount, since the row is picked without a check. ScreenOf
    // calls this only when WorldOfMap has found a map.
    return Screen{"Challenge-Background", "ChallengeModeButton", fmt::format("SelectLevelBackToMainMenu{}", world),
                  fmt::format("World0{}-Label", world)} + WorldLevels(world) + arrows[world - 1];
}

}  // namespace

Screen ScreenOf(GameState state) {
    switch (state) {
        using enum GameState;
        case Playing:
            return {"HudPause", {"HudChangeLevel", IsDebugging}, {"HudGodMode", IsDebugging},
                    {"HudJump", UsesJumpButton}, {"HudSlider", UsesSlider}, {"HudTerrainPainter", MayPaint}};
        case PauseMainMenu:
            return {"HudPauseSettingsMenu", "HudPauseBackToMainMenu", "HudPauseResetLevel", "HudPauseResumeGame",
                    kPauseBackground};
        case PauseSettingsMenu: return Screen{{"PauseSettingsBackToPauseMainMenu"}, kPauseBackground} + Settings();
        case PauseQualityOptions:
            return Screen{{"PauseQualityOptionsBackToPauseSettings"}, kPauseBackground} + Quality();
        case SelectLanguagePause: return Languages() + Screen{{"LanguageSelectorBackToPauseSettings"}, kPauseBackground};
        case PauseConfirmBackToMainMenu: return Confirmation("ConfirmBackToMainMenu");
        case PauseConfirmResetLevel: return Confirmation("ConfirmResetLevel");
        case PauseHudPaletteConfirmResetLevel:
            // Has its own No button and label, but shares Yes and the icon with
            // PauseConfirmResetLevel.
            return {"ConfirmResetLevelNoFromHudPalette", "ConfirmResetLevelYes", "ConfirmResetLevelIcon",
                    "ConfirmResetLevelLabelFromHudPalette", kPauseBackground};
        case PauseDisconnectedPad: return {kPauseBackground};

        case MainMenu:
            return {kMenuBackground, "PlayGameButton", "KickstarterButton", "SettingsButton", "ShareButton",
                    "QuillmoorTitle", {"SelectProfileButton", HasRoomForProfiles}, "AchievementsButton",
                    "ArtgalleryButton", {"FacebookButton", NotYet}, {"TwitterButton", NotYet}};
        case SettingsMenu: return Screen{{"SettingsBackToMainMenu"}, kMenuBackground} + Settings();
        case QualityOptions: return Screen{{"QualitySettingsBackToSettings"}, kMenuBackground} + Quality();
        case SelectLanguage: return Screen{"LanguageSelectorBackToSettings"} + Languages() + Screen{kMenuBackground};
        // Unlike SelectLanguage, this has no back button: the first choice of language has no
        // earlier screen to return to.
        case SelectLanguageFirstTime: return Languages() + Screen{kMenuBackground};
        case SelectControlsFirstTime:
            return {"ControlsButtonAccelerometerWithJumpFirstTime", "ControlsButtonAccelerometerFirstTime",
                    "ControlsButtonTwoFingersFirstTime", "ConfirmSelectControlsFirstTime", "ControlsLabelFirstTime",
                    "SelectControlsFirstTimeBackground", kMenuBackground};
        case SelectProfileMenu:
            return {"Profile0", "Profile1", "Profile2", "SelectProfileBackToMainMenu", "DeleteProfileButton",
                    kMenuBackground};
        case KeyboardInputProfileName:
        // The name entry code finds "ProfileToInputName" by this same string to set its slot and
        // show the typed text, so a new name has to be changed there too.
        case KeyboardInputProfileNameFirstTime: return {"ProfileToInputName", kMenuBackground, "InputProfileNameLabel"};
        case DeleteProfileConfirmation:
            return {"ProfileToConfirmDelete", "DeleteProfileNo", "DeleteProfileYes", "ConfirmEraseProfileIcon",
                    "ConfirmEraseProfileLabel", kMenuBackground};
        case AddsScreen: return {kMenuBackground};

        case ExtrasMenu:
            return {"ExtrasLabel", "ExtrasBackToMainMenu", "Crawlaggar", "Vaccumore", "Shyphonith", "Klimeth",
                    "Custodiss", kMenuBackground, "ArcadeBackground", {"ArcadeMachine", HasArcade},
                    {"RecordBackground", HasArcade}, {"RecordPoints", HasArcade}, {"RecordLabel", HasArcade}};
        case ArtGallery:
            // The back button and the label are the ones of ExtrasMenu. The previous-page button
            // is held back when the gallery opens.
            return {"ExtrasBackToMainMenu", kMenuBackground, "ArtGalleryBackground", "ExtrasLabel", "NextPageButton",
                    {"PreviousPageButton", NotYet}};
        case GameState::Achievements:
            return {kMenuBackground, "AchievementsBackToMainMenu", "AchievementsLabel", "AchievementsBackground",
                    "AchievementsManager"};

        case MinigamePause:
            return {"HudPauseMinigameBackToMainMenu", "HudPauseMinigameResetLevel", "HudPauseMinigameResumeGame",
                    "HudPauseMinigameSettingsMenu", kPauseBackground};
        case PauseMinigameSettingsMenu: return Screen{{"SettingsBack"}, kPauseBackground} + Settings();
        case ConfirmPauseMinigameBackToMainMenu: return Confirmation("ConfirmPauseMinigameBackToMainMenu");
        case ConfirmPauseMinigameResetLevel: return Confirmation("ConfirmPauseMinigameResetLevel");
        case MinigameFinish:
            return {"BackgroundFinish", "BackToMainMenu", "ResetLevel", "GameOverLabel", "FinalScore", "ScoreLabel",
                    "BackgroundEndMinigame", "FlagBack", "FlagTop", {"NewRecordLabel", NotYet}};
        case ConfirmMinigameBackToMainMenu: return Confirmation("ConfirmMinigameBackToMainMenu");
        case ConfirmMinigameResetLevel: return Confirmation("ConfirmMinigameResetLevel");

        // States that are neither listed nor a world map, such as LoadingPlayMode and Quit, get an
        // empty list, so adding and removing it does nothing.
        default: return WorldOfMap(state) > 0 ? WorldMap(WorldOfMap(state)) : Screen{};
    }
}

// clang-format on

Screen GalleryPageMarkers() {
    Screen markers;
    // Pages count from 0, so the last marker is numbered kGalleryPages - 1.
    for (int page = 0; page < kGalleryPages; ++page) markers.emplace_back(fmt::format("Page{}", page));
    return markers;
}

// World 1 has eight numbered levels and the others seven. With the background and the void level
// that makes ten elements for world 1 and nine for each other world.
Screen WorldLevels(int world) {
    const bool isFirst = world == 1;
    Screen elements{fmt::format("World0{}-Background", world)};
    for (int level = 1; level <= (isFirst ? 8 : 7); ++level) {
        // The zero before the number is fixed text, so the pattern fits single digits: level 10
        // would come out as "Level010".
        elements.emplace_back(fmt::format("World0{}-Level0{}", world, level));
    }
    // The object of world 1 spells the word in capitals, and the lookup goes by the exact name.
    elements.emplace_back(fmt::format("World0{}-Level{}", world, isFirst ? "VOID" : "Void"));
    return elements;
}

// SelectLevelMenuWorld03 is at index 2 and gives 3. A state that is not in the list gives 0, which
// callers use as "not a map".
int WorldOfMap(GameState state) {
    const auto map = std::ranges::find(kWorldMaps, state);
    return map == kWorldMaps.end() ? 0 : static_cast<int>(map - kWorldMaps.begin()) + 1;
}

// The inverse of WorldOfMap for worlds 1 to 5. Any other number, including its 0 for "not a map",
// makes at() throw, so check before calling.
GameState MapOfWorld(int world) {
    return kWorldMaps.at(world - 1);
}
