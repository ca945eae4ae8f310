/*
 * Shows the selected language's emblem for as long as the button is in the HUD, and picks the menu
 * state that a press leads to. One table, kFlags, drives both the schema and the lookup of the
 * emblem. The emblem is a separate HUD element, which this button adds and removes along with
 * itself.
 */
#include "hud/settings/hud_select_language_button.h"

#include "hud/hud_manager.h"
#include "menus/menu_manager.h"
#include "services/text/text_manager.h"

namespace {
constexpr std::string_view kFlagElement = "LanguageFlag";
}

// Each row ties a language to its schema name and to the member that holds its mesh. A new
// language needs a mesh member and a row here; Describe and SelectedLanguageFlag then pick it up.
const JX_HudSelectLanguageButton::Flag JX_HudSelectLanguageButton::kFlags[] = {
    {Language::English, "englishFlag", &JX_HudSelectLanguageButton::englishFlag},
    {Language::Spanish, "spanishFlag", &JX_HudSelectLanguageButton::spanishFlag},
    {Language::French, "frenchFlag", &JX_HudSelectLanguageButton::frenchFlag},
    {Language::Italian, "italianFlag", &JX_HudSelectLanguageButton::italianFlag},
    {Language::German, "germanFlag", &JX_HudSelectLanguageButton::germanFlag},
    {Language::Catalan, "catalanFlag", &JX_HudSelectLanguageButton::catalanFlag},
    {Language::Internet, "internetFlag", &JX_HudSelectLanguageButton::internetFlag},
    {Language::Russian, "russianFlag", &JX_HudSelectLanguageButton::russianFlag},
    {Language::Polish, "polishFlag", &JX_HudSelectLanguageButton::polishFlag},
    {Language::Japanese, "japaneseFlag", &JX_HudSelectLanguageButton::japaneseFlag},
    {Language::Chinese, "chineseFlag", &JX_HudSelectLanguageButton::chineseFlag},
    {Language::Korean, "koreanFlag", &JX_HudSelectLanguageButton::koreanFlag},
    {Language::Galician, "galicianFlag", &JX_HudSelectLanguageButton::galicianFlag},
};

void JX_HudSelectLanguageButton::Describe(engine::Schema<JX_HudSelectLanguageButton>& schema) {
    schema.Extends<JX_HudMenuButtonWithText>();
    for (const Flag& flag : kFlags) schema.Field(flag.field, flag.mesh);
}

void JX_HudSelectLanguageButton::OnAddedToHudManager() {
    JX_HudMenuButtonWithText::OnAddedToHudManager();
    // The element is added before it is looked up and given its mesh. If the lookup finds no
    // textured element, the emblem is left as it is.
    JX_HudManager::Instance->AddHudElement(kFlagElement);
    if (const auto flag = JX_HudManager::Instance->GetHudElement(kFlagElement).As<JX_HudElementTextured>()) {
        flag->ChangeMesh(SelectedLanguageFlag());
    }
}

void JX_HudSelectLanguageButton::OnRemovedFromHudManager() {
    JX_HudMenuButtonWithText::OnRemovedFromHudManager();
    JX_HudManager::Instance->RemoveHudElement(kFlagElement);
}

void JX_HudSelectLanguageButton::ApplyHudElementEffects() {
    // A paused minigame's settings work like the menus' own, but their language list must lead back to the game.
    const bool paused = JX_MenuManager::IsPauseGameState(JX_MenuManager::Instance->GetGameState());
    // Chosen on every call and before the base runs, so the base handles a press with the state
    // that fits the current game state.
    gameStateWhenPressed = paused ? GameState::SelectLanguagePause : GameState::SelectLanguage;
    JX_HudMenuButtonWithText::ApplyHudElementEffects();
}

HudMesh JX_HudSelectLanguageButton::SelectedLanguageFlag() const {
    for (const Flag& flag : kFlags) {
        // The row holds a pointer to a member, so this reads the mesh from this very button.
        if (flag.language == JX_TextManager::Instance->GetSelectedLanguage()) return this->*flag.mesh;
    }
    // Reached when the selected language has no row; the caller then passes a null mesh to
    // ChangeMesh.
    return nullptr;
}
