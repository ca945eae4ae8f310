/*
 * Turns a press into a jump of the Zezo and, on tablets, places the control higher.
 */
#include "hud/controls/hud_jump.h"

#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"

void JX_HudJump::Describe(engine::Schema<JX_HudJump>& schema) {
    schema.Extends<HudControl>().Field("iPadPositionYDisplacement", &JX_HudJump::iPadPositionYDisplacement);
}

void JX_HudJump::Initialize() {
    // Raise adds to the offsets, so a second Initialize must not lift the control again.
    if (!IsInitialized() && JX_GameCamera::IsTablet()) Raise(iPadPositionYDisplacement);
    HudControl::Initialize();
}

void JX_HudJump::ApplyHudElementEffects() {
    HudControl::ApplyHudElementEffects();
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    const Ref<JX_LogicZezo> zezo = world.GetZezo();
    if (!zezo || !isElementActivated()) return;
    // In god mode a held button calls Jump on each pass, not just on the press.
    if (isElementPressDown() || world.IsGodModeActivated()) zezo->Jump();
    zezo->CancelBounce();
}
