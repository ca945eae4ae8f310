/*
 * Sets the current language's font before the name, and measures the text last.
 */
#include "menus/profiles/hud_profile_label.h"

#include "services/profiles/profile_manager.h"

void JX_HudProfileLabel::UpdateText() {
    ChangeToCurrentLanguageFont();
    SetText(JX_ProfileManager::Instance->GetCurrentProfileName());
    MeasureText();
}
