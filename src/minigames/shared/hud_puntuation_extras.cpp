/*
 * Shows a formatted best score from the profile: joining the HUD selects Crawlaggar, and
 * SetMinigame switches the game and redraws at once, unless doNotLoadText holds the text back.
 */
#include "minigames/shared/hud_puntuation_extras.h"

#include "minigames/shared/number_format.h"
#include "services/profiles/profile_manager.h"

void JX_HudPuntuationExtras::OnAddedToHudManager() {
    JX_HudText::OnAddedToHudManager();
    SetMinigame("Crawlaggar");
}

void JX_HudPuntuationExtras::SetMinigame(std::string minigame) {
    mMinigameName = std::move(minigame);
    UpdateText();
}

void JX_HudPuntuationExtras::UpdateText() {
    if (doNotLoadText) return;
    SetText(MakeNumberFormat(JX_ProfileManager::Instance->GetMinigamePoints(mMinigameName)));
    MeasureText();
}
