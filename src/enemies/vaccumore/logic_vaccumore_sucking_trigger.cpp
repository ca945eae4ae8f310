#include "enemies/vaccumore/logic_vaccumore_sucking_trigger.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "terrain/physics/physics.h"
#include "terrain/physics/physics_trigger.h"

namespace {

constexpr float kPictureBreadth = 1.65f;  // of the zone's

/// The share of a body's last movement after which its box first overlapped the zone (`entering`), or after which it
/// no longer did: 0 when it did all along, 1 when only at the end.
float ShareOfMovement(const JX_Physics& body, const JX_Physics& zone, Vec3 movement, bool entering) {
    const Vec3 bodyLow = body.GetBottomLeftPosition() - movement;
    const Vec3 bodyHigh = body.GetTopRightPosition() - movement;
    const Vec3 zoneLow = zone.GetBottomLeftPosition();
    const Vec3 zoneHigh = zone.GetTopRightPosition();
    float first = 0;
    float last = 1;
    for (const int axis : {0, 1}) {
        const float step = movement[axis];
        if (step == 0) continue;
        const float toLow = (zoneLow[axis] - bodyHigh[axis]) / step;
        const float toHigh = (zoneHigh[axis] - bodyLow[axis]) / step;
        first = std::max(first, std::min(toLow, toHigh));
        last = std::min(last, std::max(toLow, toHigh));
    }
    return std::clamp(entering ? first : last, 0.0f, 1.0f);
}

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
        for (const auto body : physicsTrigger->GetInsideTriggerObjects()) {
            if (body) Release(body);
        }
    }
    isSuckingActive = active;
}

void JX_LogicVaccumoreSuckingTrigger::SetWindDimensions(Direction direction, float margin) {
    float breadth = physicsTrigger->GetWidth();
    float reach = physicsTrigger->GetHeight();
    if (IsWall(direction)) std::swap(breadth, reach);
    Owner().SetLocalScale({breadth * kPictureBreadth, reach + margin, 1});
    GetComponent<engine::Renderer>()->OwnMaterial()->SetTextureScale({1, reach / windTilingFactor});
}

// A body is found inside at the end of a step, and leaves at the end of one, so the pull would begin and end as much
// as a frame late. Each body is given, or has taken back, the pull for the part of that step it spent inside or out,
// and so is pulled as far on every screen.
void JX_LogicVaccumoreSuckingTrigger::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (!isSuckingActive) return;
    body->SetVelocityModifier(body->GetVelocityModifier() + velocityModifier);
    const Vec3 movement = body->GetPosition() - body->GetLastPosition();
    const float inside = 1 - ShareOfMovement(*body, *physicsTrigger, movement, true);
    body->AddLateModifierMovement(velocityModifier * (inside * engine::DeltaTime()));
}

void JX_LogicVaccumoreSuckingTrigger::PhysicsTriggerStay(Ref<JX_Physics> body) {
    if (isSuckingActive) {
        body->SetGravityTemporarilyDisactivated(disableGravityInside || body->IsGravityTemporarilyDisactivated());
    }
}

void JX_LogicVaccumoreSuckingTrigger::Release(Ref<JX_Physics> body) {
    if (!isSuckingActive) return;
    body->SetVelocityModifier(body->GetVelocityModifier() - velocityModifier);
    // By now the step is over, and its movement is the last one.
    const float outside = 1 - ShareOfMovement(*body, *physicsTrigger, -body->GetLastMovement(), false);
    body->AddLateModifierMovement(-velocityModifier * (outside * engine::DeltaTime()));
    body->SetGravityTemporarilyDisactivated(false);
}
