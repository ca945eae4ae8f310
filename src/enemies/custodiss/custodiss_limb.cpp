/*
 * Shared base of the striking limbs, driven by the message that a body is in the trigger. That
 * message sets `isAttacking`, which the derived classes read to choose `AttackStart`, and once
 * that state runs the same message delivers the blow through `Strike`. A disarmed limb therefore
 * neither starts an attack nor hits.
 */
#include "enemies/custodiss/custodiss_limb.h"

#include "framework/camera/screen_manager.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"
#include "terrain/physics/physics_trigger.h"

void CustodissLimb::Describe(engine::Schema<CustodissLimb>& schema) {
    // A body that enters is announced as staying too, in the same step.
    schema.Extends<JX_Logic>()
        .Field("zPosition", &CustodissLimb::zPosition)
        .On(msg::PhysicsTriggerStay, &CustodissLimb::PhysicsTriggerStay);
}

void CustodissLimb::Initialize() {
    sprite = GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
    attackTrigger = GetComponent<JX_PhysicsTrigger>();
    Owner().SetZ(zPosition);
    JX_Logic::Initialize();
}

void CustodissLimb::Reset() {
    isAttacking = false;
    JX_Logic::Reset();
}

bool CustodissLimb::ZezoInsideScreen() const {
    const auto& world = *JX_GameWorldManager::Instance;
    if (world.GetCameraMode() == CameraMode::CameraVoid) return true;
    const auto screen = JX_ScreenManager::Instance->CalculateScreenByPosition(world.GetZezoPosition(), true);
    // The room is the Zezo's, and the trigger is tested against it. If no room is found there, the
    // answer is false.
    return screen && screen->IsCurrentScreen(attackTrigger->GetPosition());
}

void CustodissLimb::SetArmed(bool armed) {
    armed ? attackTrigger->Enable() : attackTrigger->Disable();
}

void CustodissLimb::Thud(float rumbleSeconds) const {
    // The rumble depends on `PlayFx` reporting success, so a thud that is not played does not
    // shake either.
    if (PlayFx("Piston"))
        JX_GameWorldManager::Instance->ActivateRamble(RambleType::Custodiss, true, true, rumbleSeconds);
}

LogicState CustodissLimb::WhenClipEnds(LogicState next) const {
    return sprite->IsAnimationDone() ? next : currentState;
}

void CustodissLimb::PhysicsTriggerStay(Ref<JX_Physics> body) {
    if (!ZezoInsideScreen()) return;
    isAttacking = true;
    if (currentState == LogicState::AttackStart) Strike(*body);
}
