/*
 * Deletes the slot that the tapped card stored in profileSlotToDelete before it opened the
 * question, then goes back to the profile screen.
 */
#include "menus/profiles/hud_button_delete_profile_confirmation.h"

#include "menus/menu_manager.h"
#include "services/profiles/profile_manager.h"

void JX_HudButtonDeleteProfileConfirmation::ApplyHudElementEffects() {
    JX_HudText::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased()) return;
    JX_ProfileManager::Instance->DeleteProfile(JX_MenuManager::Instance->profileSlotToDelete);
    JX_MenuManager::Instance->SetGameState(GameState::SelectProfileMenu);
}
