/*
 * Restarts a minigame from its last checkpoint behind a curtain without the loading ball.
 */
#include "menus/extras/hud_button_reset_level_minigame.h"

#include "framework/world/game_world_manager.h"
#include "level/flow/logic_change_level.h"
#include "menus/menu_manager.h"

void JX_HudButtonResetLevelMinigame::OnTap() {
    curtain.BeginFromPause(/*showLoadingBall=*/false);
    // A change of level already under way is called off at the tap; a scene may have no such
    // logic.
    if (JX_LogicChangeLevel::Instance) JX_LogicChangeLevel::Instance->CancelChangeLevel();
}

void JX_HudButtonResetLevelMinigame::OnCurtainClosed() {
    JX_MenuManager::Instance->SetGameStateBeforePause();
    JX_GameWorldManager::Instance->Unpause();
    JX_GameWorldManager::Instance->ResetAndReturnToLastCheckPoint(/*fading=*/true);
}
