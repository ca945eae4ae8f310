/*
 * Starts with god mode off and flips it on a completed tap. The look follows the world's flag, not
 * the finger.
 */
#include "hud/debug/hud_god_mode.h"

#include "framework/world/game_world_manager.h"

void JX_HudGodMode::Initialize() {
    JX_GameWorldManager::Instance->SetGodMode(false);
    JX_HudButton::Initialize();
}

void JX_HudGodMode::ApplyHudElementEffects() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (isElementPressUpAndFingerReleased()) world.SetGodMode(!world.IsGodModeActivated());
    SetTouched(world.IsGodModeActivated());
}
