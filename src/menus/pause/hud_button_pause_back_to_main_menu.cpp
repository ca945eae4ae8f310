/*
 * Leaves a paused game for the menus: a tap starts the curtain and fades the song, and the next
 * level is loaded once the curtain has closed.
 */
#include "menus/pause/hud_button_pause_back_to_main_menu.h"

#include "framework/world/game_world_manager.h"
#include "menus/menu_manager.h"

void JX_HudButtonPauseBackToMainMenu::OnTap() {
    curtain.BeginFromPause();
    JX_GameWorldManager::Instance->FadeOutSong();
}

void JX_HudButtonPauseBackToMainMenu::OnCurtainClosed() {
    TidyUpAbandonedLevel();
    JX_MenuManager& menus = *JX_MenuManager::Instance;
    const GameState state =
        menus.gameStateBeforePause == GameState::Minigame ? GameState::ExtrasMenu : menus.GetDefaultSelectLevelState();
    // The world maps and the extras screen share the "SelectLevel" level.
    JX_GameWorldManager::Instance->LoadLevel(state == GameState::MainMenu ? "Menu" : "SelectLevel", /*changeSong=*/true,
                                             state);
}
