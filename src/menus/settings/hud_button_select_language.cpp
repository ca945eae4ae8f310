/*
 * Handles a tap on an entry of the language list: the text manager gets the language if it
 * differs, and the menu moves on to a screen that depends on which list is open. The look is one
 * of four meshes, chosen by isSelected and isTouched together. The second class adds a badge while
 * the Internet language is unlocked but untried.
 */
#include "menus/settings/hud_button_select_language.h"

#include "hud/hud_manager.h"
#include "menus/buttons/new_content.h"
#include "menus/menu_manager.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

namespace {

GameState ScreenAfterChoice(GameState list) {
    switch (list) {
        case GameState::SelectLanguageFirstTime: return GameState::MainMenu;
        case GameState::SelectLanguage: return GameState::SettingsMenu;
        case GameState::SelectLanguagePause: return GameState::PauseSettingsMenu;
        // A state that is not a language list maps to itself.
        default: return list;
    }
}

bool HasTriedInternetLanguage() {
    return JX_ProfileManager::Instance->EventHappened(GameEvent::TriedInternetLanguage);
}

}  // namespace

void JX_HudButtonSelectLanguage::Describe(engine::Schema<JX_HudButtonSelectLanguage>& schema) {
    using Self = JX_HudButtonSelectLanguage;
    schema.Extends<JX_HudButton>()
        .Field("language", &Self::language)
        .Required("touchedNotSelected", &Self::touchedNotSelected)
        .Required("touchedSelected", &Self::touchedSelected)
        .Required("normalNotSelected", &Self::normalNotSelected)
        .Required("normalSelected", &Self::normalSelected);
}

void JX_HudButtonSelectLanguage::Reset() {
    JX_HudButton::Reset();
    const JX_TextManager& texts = *JX_TextManager::Instance;
    SetSelected(language == texts.GetSelectedLanguage());
    // The Internet entry leaves the HUD while its language is locked; other entries skip the
    // second test.
    if (language == Language::Internet && !texts.HasUnlockedInternetLanguage()) {
        JX_HudManager::Instance->RemoveHudElement(Name());
    }
}

void JX_HudButtonSelectLanguage::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased()) return;
    JX_TextManager& texts = *JX_TextManager::Instance;
    if (texts.GetSelectedLanguage() != language) texts.SetSelectedLanguage(language);
    JX_MenuManager::Instance->SetGameState(ScreenAfterChoice(JX_MenuManager::Instance->GetGameState()));
}

void JX_HudButtonSelectLanguage::SetTouched(bool touched) {
    // The mesh is chosen again only when the flag changes.
    if (std::exchange(isTouched, touched) != touched) ShowLook();
}

void JX_HudButtonSelectLanguage::SetSelected(bool selected) {
    isSelected = selected;
    // Done without a comparison, so that Reset sets the mesh even if the selection is unchanged.
    ShowLook();
}

void JX_HudButtonSelectLanguage::ShowLook() {
    if (isSelected) {
        ChangeMesh(isTouched ? touchedSelected : normalSelected);
    } else {
        ChangeMesh(isTouched ? touchedNotSelected : normalNotSelected);
    }
}

void JX_HudButtonSelectLanguageWithNewContent::OnAddedToHudManager() {
    JX_HudButtonSelectLanguage::OnAddedToHudManager();
    ShowBadge(Owner(), JX_TextManager::Instance->HasUnlockedInternetLanguage() && !HasTriedInternetLanguage());
}

void JX_HudButtonSelectLanguageWithNewContent::OnRemovedFromHudManager() {
    JX_HudButtonSelectLanguage::OnRemovedFromHudManager();
    ShowBadge(Owner(), false);
    // The unviewed mark stays until the language has been tried, so merely opening and closing the
    // list does not clear it.
    if (HasTriedInternetLanguage()) {
        JX_ProfileManager::Instance->RemoveUnviewedSettings(SettingsUnviewedElements::HasViewedInternetLanguage);
    }
}
