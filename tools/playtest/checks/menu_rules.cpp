/*
 * Two rules that look for menu screens a player could not use: states that lack HUD elements, and
 * buttons that lead to no state. The first takes a scene's starting state from its level loader,
 * has StatesOfScene turn it into the states that the scene must be able to show, and compares the
 * elements each state wants with the names found in the scene and in the HUD manager. Both walk
 * the subjects of the Audit they are given and report through it.
 */
#include <set>

#include "framework/boot/level_loader.h"
#include "hud/elements/hud_element.h"
#include "hud/settings/hud_select_language_button.h"
#include "menus/menu_screens.h"
#include "menus/settings/hud_quality_settings_button.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"

namespace playtest {
namespace {

using enum GameState;

void AddElementNames(const Subject& subject, std::set<std::string>& names) {
    for (const auto element : subject.All<JX_HudElement>()) names.insert(element->Name());
}

// Takes the names by value, because the loop below adds to them and the caller passes the same set
// for each loader.
void CheckScene(Audit& audit, const Subject& scene, GameState start, std::set<std::string> elements) {
    AddElementNames(scene, elements);
    for (const GameState state : StatesOfScene(start)) {
        std::string missing;
        for (const ScreenElement& element : ScreenOf(state)) {
            // Inserting makes a missing name known, so it is reported once, under the first state
            // that wants it, and later states of the scene stay silent about it.
            if (elements.insert(element.name).second) missing += " " + element.name;
        }
        if (!missing.empty())
            audit.Report(scene, fmt::format("{} lacks the HUD elements{}", engine::NameOf(state), missing));
    }
}

/// Whether the button chooses the state it leads to for itself, by the screen it is on.
bool ChoosesItsState(Ref<JX_HudElement> element) {
    return element.As<JX_HudSelectLanguageButton>() || element.As<JX_HudQualitySettingsButton>();
}

}  // namespace

std::vector<GameState> StatesOfScene(GameState start) {
    using enum GameState;
    // clang-format off
    switch (start) {
        case MainMenu:
            return {MainMenu, SettingsMenu, QualityOptions, SelectLanguage, SelectLanguageFirstTime,
                    SelectControlsFirstTime, SelectProfileMenu, KeyboardInputProfileName, DeleteProfileConfirmation,
                    GameState::Achievements};
        case Playing:
            return {Playing, PauseMainMenu, PauseSettingsMenu, PauseQualityOptions, SelectLanguagePause,
                    PauseConfirmBackToMainMenu, PauseConfirmResetLevel, PauseHudPaletteConfirmResetLevel};
        case Minigame:
            return {MinigamePause, PauseMinigameSettingsMenu, SelectLanguagePause, ConfirmPauseMinigameBackToMainMenu,
                    ConfirmPauseMinigameResetLevel, MinigameFinish, ConfirmMinigameBackToMainMenu,
                    ConfirmMinigameResetLevel};
        default: break;
    }
    // clang-format on
    if (WorldOfMap(start) == 0) return {start};
    // A start on the map of any world gives the same list: the extras, then the maps of worlds 1
    // to kWorldCount.
    std::vector<GameState> states{ExtrasMenu};
    for (int world = 1; world <= kWorldCount; ++world) states.push_back(MapOfWorld(world));
    return states;
}

void CheckScreensHaveTheirElements(Audit& audit) {
    // Filled in a pass of its own, since the HUD manager may come after some of the scenes in the
    // list.
    std::set<std::string> lasting;
    for (const Subject& subject : audit.subjects) {
        if (!subject.isScene && subject.name == "HudManager") AddElementNames(subject, lasting);
    }
    for (const Subject& subject : audit.subjects) {
        if (!subject.isScene) continue;
        for (const auto loader : subject.All<JX_LevelLoader>())
            CheckScene(audit, subject, loader->startingGameState, lasting);
    }
}

void CheckButtonsLeadToAState(Audit& audit) {
    for (const Subject& subject : audit.subjects) {
        // A template's button may get its state where it is used.
        if (!subject.isScene) continue;
        for (const auto element : subject.All<JX_HudElement>()) {
            const auto state = FieldOf<GameState>(*element, "gameStateWhenPressed");
            // An element without the field yields an empty optional, which does not equal
            // NotInitialized, so it passes.
            if (state == NotInitialized && !ChoosesItsState(element)) {
                audit.Report(subject, *element,
                             "would leave the screen empty when pressed: set its gameStateWhenPressed");
            }
        }
    }
}

}  // namespace playtest
