/*
 * The tap ends the standstill of the pause, closes the curtain and fades the song; behind the
 * curtain the level is tidied up and the next scene loaded.
 */
#include "menus/extras/hud_button_finish_main_menu_minigame.h"

#include "framework/world/game_world_manager.h"
#include "menus/menu_manager.h"

void JX_HudButtonFinishMainMenuMinigame::Describe(engine::Schema<JX_HudButtonFinishMainMenuMinigame>& schema) {
    schema.Extends<JX_HudButton>().Field("levelName", &JX_HudButtonFinishMainMenuMinigame::levelName);
}

void JX_HudButtonFinishMainMenuMinigame::OnTap() {
    curtain.BeginFromPause();
    JX_GameWorldManager::Instance->FadeOutSong();
}

void JX_HudButtonFinishMainMenuMinigame::OnCurtainClosed() {
    TidyUpAbandonedLevel();
    JX_MenuManager& menus = *JX_MenuManager::Instance;
    // A pause begun in Minigame leads back to the extras, and one begun in another state to level
    // selection.
    const GameState state =
        menus.gameStateBeforePause == GameState::Minigame ? GameState::ExtrasMenu : menus.GetDefaultSelectLevelState();
    JX_GameWorldManager::Instance->LoadLevel(levelName, /*changeSong=*/true, state);
}
