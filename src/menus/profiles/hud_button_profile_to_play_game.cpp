/*
 * A tap leads to the name entry if no slot is usable, to the level selection if the selected
 * profile has a level, or through a fade into the first level if that level is 0.
 */
#include "menus/profiles/hud_button_profile_to_play_game.h"

#include "menus/menu_manager.h"
#include "menus/profiles/first_profile.h"
#include "services/profiles/profile_manager.h"

void JX_HudButtonProfileToPlayGame::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased()) return;
    JX_MenuManager& menus = *JX_MenuManager::Instance;
    if (JX_ProfileManager::Instance->AllProfilesAreEmptyOrCorrupted()) {
        AskForFirstProfileName();
    } else if (JX_ProfileManager::Instance->GetSelectedProfileLevel() != 0) {
        menus.SetGameState(menus.GetDefaultSelectLevelState());
    } else {
        menus.DoFadeOutAndLoadFirstLevel();
    }
}
