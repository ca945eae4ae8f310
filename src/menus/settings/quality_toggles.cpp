/*
 * Keeps no screen mode of its own: the switch reads it from the world manager and sends each flip
 * there.
 */
#include "menus/settings/quality_toggles.h"

#include "framework/world/game_world_manager.h"

bool JX_Fullscreen::ResetIsOn() const {
    return JX_GameWorldManager::Instance->GetFullscreen();
}

void JX_Fullscreen::SetOn() {
    JX_GameWorldManager::Instance->ActivateFullscreen();
}

void JX_Fullscreen::SetOff() {
    JX_GameWorldManager::Instance->DeactivateFullscreen();
}
