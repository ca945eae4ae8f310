/*
 * Switches input, HUD and cursor together from one flag.
 */
#include "menus/select_level/player_waiting.h"

#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"

void SetPlayerWaiting(bool waiting) {
    // The old pointer position is dropped before input is enabled again.
    if (!waiting) JX_InputManager::Instance->ResetMousePosition();
    JX_InputManager::Instance->SetInputEnabled(!waiting);
    JX_HudManager::Instance->SetHudBlocked(waiting);
    JX_GameWorldManager::Instance->SetMouseVisible(!waiting);
}
