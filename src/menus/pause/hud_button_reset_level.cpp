#include "menus/pause/hud_button_reset_level.h"

#include "framework/world/game_world_manager.h"
#include "level/flow/logic_change_level.h"
#include "menus/menu_manager.h"

void JX_HudButtonResetLevel::OnTap() {
    curtain.BeginFromPause(/*showLoadingBall=*/false);
    // An exit that is under way waits for the same curtain.
    for (const auto exit : engine::FindComponents<JX_LogicChangeLevel>()) exit->CancelChangeLevel();
}

void JX_HudButtonResetLevel::OnCurtainClosed() {
    JX_MenuManager::Instance->SetGameStateBeforePause();
    JX_GameWorldManager::Instance->Unpause();
    JX_GameWorldManager::Instance->ResetAndReturnToLastCheckPoint(/*fading=*/true);
}
