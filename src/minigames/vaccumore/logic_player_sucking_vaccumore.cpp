/*
 * Carries bodies along inside a trigger while suction is on. Each stay message lifts gravity from
 * a body, moves it towards the middle height and gives it the set velocity; leaving gives gravity
 * back. The picture is scaled separately to match the trigger.
 */
#include "minigames/vaccumore/logic_player_sucking_vaccumore.h"

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "terrain/physics/physics_trigger.h"

namespace {

constexpr float kCentringSpeed = 200;  // units a second
constexpr float kPictureOverhang = 1.65f;

}  // namespace

void JX_LogicPlayerSuckingVaccumore::Describe(engine::Schema<JX_LogicPlayerSuckingVaccumore>& schema) {
    using Self = JX_LogicPlayerSuckingVaccumore;
    schema.Extends<JX_Logic>()
        .Field("windTilingFactor", &Self::windTilingFactor)
        .On(msg::PhysicsTriggerStay, &Self::PhysicsTriggerStay)
        .On(msg::PhysicsTriggerExit, &Self::PhysicsTriggerExit);
}

void JX_LogicPlayerSuckingVaccumore::OnCreate() {
    physicsTrigger = GetComponent<JX_PhysicsTrigger>();
}

void JX_LogicPlayerSuckingVaccumore::SetSuckingActive(bool active) {
    // Only a change from on to off goes further. Bodies still inside must get their gravity back
    // here, since PhysicsTriggerExit does nothing once suction is off.
    if (!std::exchange(isSuckingActive, active) || active) return;
    for (const auto body : physicsTrigger->GetInsideTriggerObjects()) {
        body->SetVelocity(velocityModifier);
        body->SetGravityTemporarilyDisactivated(false);
    }
}

void JX_LogicPlayerSuckingVaccumore::SetWindDimensions(Direction direction, float margin) {
    float length = physicsTrigger->GetHeight();
    float breadth = physicsTrigger->GetWidth();
    // Length runs along the draught. A sideways trigger 300 wide and 100 high, with a margin of
    // 25, gives a picture of 165 by 325 before rotation, tiled 300 / 175, about 1.7 times.
    if (direction == Direction::Left || direction == Direction::Right) std::swap(length, breadth);
    Owner().SetLocalScale({breadth * kPictureOverhang, length + margin, 1});
    GetComponent<engine::Renderer>()->OwnMaterial()->SetTextureScale({1, length / windTilingFactor});
}

void JX_LogicPlayerSuckingVaccumore::PhysicsTriggerStay(Ref<JX_Physics> body) {
    if (!isSuckingActive) return;
    body->Owner().SetY(
        engine::MoveTowards(body->GetPosition().y, Owner().Position().y, kCentringSpeed * engine::DeltaTime()));
    body->SetGravityTemporarilyDisactivated(true);
    body->SetVelocity(velocityModifier);
}

void JX_LogicPlayerSuckingVaccumore::PhysicsTriggerExit(Ref<JX_Physics> body) {
    if (isSuckingActive) body->SetGravityTemporarilyDisactivated(false);
}
