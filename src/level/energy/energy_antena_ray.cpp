/*
 * Flies a reusable ray along a straight line and kills what enters its trigger.
 * RestartAntenaParameters lays out the flight and sets isMoving, the next UpdateState answers with
 * Activated, and later updates move the ray until HasArrived ends the trip. ChangeState shows or
 * hides the sprite and the body together.
 */
#include "level/energy/energy_antena_ray.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "level/victims.h"
#include "terrain/physics/physics_trigger.h"

using enum LogicState;

void JX_EnergyAntenaRay::Describe(engine::Schema<JX_EnergyAntenaRay>& schema) {
    schema.Extends<JX_Logic>()
        .Field("moveSpeed", &JX_EnergyAntenaRay::moveSpeed)
        .Field("zPosition", &JX_EnergyAntenaRay::zPosition)
        .On(msg::PhysicsTriggerEnter, &JX_EnergyAntenaRay::PhysicsTriggerEnter);
}

void JX_EnergyAntenaRay::Initialize() {
    physicsComponent = GetComponent<JX_PhysicsTrigger>();
    sprite = GetComponent<JX_GraphicsSprite>();
    Owner().SetZ(zPosition);
    JX_Logic::Initialize();
}

void JX_EnergyAntenaRay::Reset() {
    JX_Logic::Reset();
    sprite->SetAnimation("Idle");
}

void JX_EnergyAntenaRay::RestartAntenaParameters(Vec3 from, Vec3 to) {
    isMoving = true;
    // Depth is left out, so the ray keeps its own z. The two points must differ in x or y to give
    // a direction.
    moveDirection = Vec3(engine::Normalized(Vec2(to - from)), 0);
    toPosition = to;
    physicsComponent->SetPositionWithoutDetectingCollisions(from);
    physicsComponent->MoveToPosition(Owner().Position());
    Owner().SetRotation(engine::FromToRotation({1, 0, 0}, moveDirection));
}

LogicState JX_EnergyAntenaRay::UpdateState() {
    if (currentState == Disactivated) return isMoving ? Activated : Disactivated;
    physicsComponent->MoveToPosition(Owner().Position() + moveDirection * moveSpeed * engine::DeltaTime());
    if (HasArrived()) ChangeState(Disactivated);
    return currentState;
}

void JX_EnergyAntenaRay::ChangeState(LogicState state) {
    if (state == Activated) {
        sprite->Enable();
        physicsComponent->Enable();
    } else {
        // Left set, the flag would send the ray off again in the next update and keep IsSpare
        // false.
        isMoving = false;
        sprite->Disable();
        physicsComponent->Disable();
    }
    JX_Logic::ChangeState(state);
}

bool JX_EnergyAntenaRay::HasArrived() const {
    JX_PhysicsTrigger& body = *physicsComponent;
    const bool isLost =
        !body.IsEnabled() || body.IsSleeping() || body.IsOnNotReadedTerrain() || body.IsOverOutOfTerrainElapsedTime();
    // The product tells how far the ray is beyond its goal along the flight, so overshooting
    // counts too. Flying right to x = 100, it gives -2 at 98 and 3 at 103.
    return isLost || glm::dot(body.GetPosition() - toPosition, moveDirection) >= 0;
}

void JX_EnergyAntenaRay::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    Kill(body, Dying::Normal);
}
