/*
 * Chooses one of three ways by the state of the selected profile. Only the way to level selection
 * waits for the curtain and loads a scene; the other two act within the tap.
 */
#include "menus/buttons/hud_button_play_game.h"

#include "framework/world/game_world_manager.h"
#include "menus/menu_manager.h"
#include "menus/profiles/first_profile.h"
#include "services/profiles/profile_manager.h"

void JX_HudButtonPlayGame::OnTap() {
    const JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    JX_MenuManager& menus = *JX_MenuManager::Instance;
    if (profiles.SelectedProfileIsEmptyOrCorrupted()) {
        AskForFirstProfileName();
    } else if (profiles.GetSelectedProfileLevel() != 0 && menus.GetDefaultSelectLevelState() != GameState::MainMenu) {
        curtain.Begin();
    } else {
        // Reached at profile level 0, or when the default state is still MainMenu.
        menus.SetGameState(GameState::SelectControlsFirstTime);
    }
}

void JX_HudButtonPlayGame::OnCurtainClosed() {
    JX_GameWorldManager::Instance->LoadLevel("SelectLevel", /*changeSong=*/false,
                                             JX_MenuManager::Instance->GetDefaultSelectLevelState());
}
