/*
 * Adds a fixed pull to the velocity modifier of bodies that enter the zone and subtracts the same
 * amount when they leave or the sucking stops. Working by sums leaves other modifiers on the body
 * intact, but velocityModifier must not change while a body is inside, or the two would no longer
 * cancel out.
 */
#include "enemies/vaccumore/logic_vaccumore_sucking_trigger.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "terrain/physics/physics_trigger.h"

namespace {

constexpr float kPictureBreadth = 1.65f;  // of the zone's

}  // namespace

void JX_LogicVaccumoreSuckingTrigger::Describe(engine::Schema<JX_LogicVaccumoreSuckingTrigger>& schema) {
    schema.Extends<JX_Logic>()
        .Field("windTilingFactor", &JX_LogicVaccumoreSuckingTrigger::windTilingFactor)
        .On(msg::PhysicsTriggerEnter, &JX_LogicVaccumoreSuckingTrigger::PhysicsTriggerEnter)
        .On(msg::PhysicsTriggerStay, &JX_LogicVaccumoreSuckingTrigger::PhysicsTriggerStay)
        .On(msg::PhysicsTriggerExit, &JX_LogicVaccumoreSuckingTrigger::Release);
}

void JX_LogicVaccumoreSuckingTrigger::Initialize() {
    JX_Logic::Initialize();
    physicsTrigger = GetComponent<JX_PhysicsTrigger>();
}

void JX_LogicVaccumoreSuckingTrigger::SetSuckingActive(bool active) {
    if (!active) {
        // This has to come before the flag is cleared, since Release ignores bodies once sucking
        // is off.
        for (const auto body : physicsTrigger->GetInsideTriggerObjects()) {
            if (body) Release(body);
        }
    }
    isSuckingActive = active;
}

void JX_LogicVaccumoreSuckingTrigger::SetWindDimensions(Direction direction, float margin) {
    float breadth = physicsTrigger->GetWidth();
    float reach = physicsTrigger->GetHeight();
    // On a wall the zone's width is the wind's reach. A zone 100 by 40 with a margin of 25 gives a
    // scale of 66 by 125.
    if (IsWall(direction)) std::swap(breadth, reach);
    Owner().SetLocalScale({breadth * kPictureBreadth, reach + margin, 1});
    GetComponent<engine::Renderer>()->OwnMaterial()->SetTextureScale({1, reach / windTilingFactor});
}

void JX_LogicVaccumoreSuckingTrigger::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (isSuckingActive) body->SetVelocityModifier(body->GetVelocityModifier() + velocityModifier);
}

void JX_LogicVaccumoreSuckingTrigger::PhysicsTriggerStay(Ref<JX_Physics> body) {
    if (isSuckingActive) {
        // The "or" keeps gravity off for a body that already has it off for another reason.
        body->SetGravityTemporarilyDisactivated(disableGravityInside || body->IsGravityTemporarilyDisactivated());
    }
}

void JX_LogicVaccumoreSuckingTrigger::Release(Ref<JX_Physics> body) {
    if (!isSuckingActive) return;
    body->SetVelocityModifier(body->GetVelocityModifier() - velocityModifier);
    body->SetGravityTemporarilyDisactivated(false);
}
