/*
 * Moves the pupil towards its target inside an ellipse, or back to the centre on request.
 * `ReturnToCenter` and `SetFree` only set a flag, which `UpdateState` turns into a state change
 * later. A caller that needs the pupil centred must therefore keep asking `IsAtCenter` over
 * several updates.
 */
#include "enemies/custodiss/logic_custodies_eye.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"

using enum LogicState;

void JX_LogicCustodiesEye::Describe(engine::Schema<JX_LogicCustodiesEye>& schema) {
    schema.Extends<JX_Logic>()
        .Field("elipseX", &JX_LogicCustodiesEye::elipseX)
        .Field("elipseY", &JX_LogicCustodiesEye::elipseY)
        .Field("maxEyeMovementDistanceX", &JX_LogicCustodiesEye::maxEyeMovementDistanceX)
        .Field("moveSpeed", &JX_LogicCustodiesEye::moveSpeed)
        .Field("zPosition", &JX_LogicCustodiesEye::zPosition);
}

void JX_LogicCustodiesEye::Initialize() {
    JX_Logic::Initialize();
    center = Owner().Position();
    // Keeps the proportions of the ellipse: 150 * 20 / 40 gives 75. `elipseX` must not be zero.
    maxEyeMovementDistanceY = maxEyeMovementDistanceX * elipseY / elipseX;
    Owner().SetZ(zPosition);
}

void JX_LogicCustodiesEye::Reset() {
    JX_Logic::Reset();
    // Done after the base reset, so that the request to stay centred is what remains set.
    ForceToCenter();
}

LogicState JX_LogicCustodiesEye::UpdateState() {
    switch (currentState) {
        case Idle: UpdateFollow(); return returnToCenter ? ReturningToCenter : Idle;
        case ReturningToCenter: return !returnToCenter ? Idle : MoveToWantedPosition(center) ? Center : currentState;
        case Center: return returnToCenter ? Center : Idle;
        default: return currentState;
    }
}

void JX_LogicCustodiesEye::ChangeState(LogicState state) {
    // Brings the flag in line with the state just entered. Otherwise a stale request would push
    // the pupil out of that state at the next update.
    returnToCenter = state != Idle;
    if (state == Center) ForceToCenter();
    JX_Logic::ChangeState(state);
}

void JX_LogicCustodiesEye::ForceToCenter() {
    Owner().SetXY(center);
    returnToCenter = true;
}

void JX_LogicCustodiesEye::Hide() {
    GetComponent<engine::Renderer>()->SetEnabled(false);
}

void JX_LogicCustodiesEye::Show() {
    GetComponent<engine::Renderer>()->SetEnabled(true);
}

Vec2 JX_LogicCustodiesEye::GetTargetPosition() const {
    return JX_GameWorldManager::Instance->GetZezoPosition();
}

void JX_LogicCustodiesEye::UpdateFollow() {
    const Vec2 offset = GetTargetPosition() - center;
    // Each axis swings in proportion to the target's distance, up to 1. With the defaults a target
    // 75 to the right gives 0.5 and moves the pupil 20, and one 300 away is capped at the full 40.
    const Vec2 swing = glm::min(glm::abs(offset) / Vec2(maxEyeMovementDistanceX, maxEyeMovementDistanceY), 1.0f);
    MoveToWantedPosition(center + engine::Normalized(offset) * Vec2(elipseX, elipseY) * swing);
}

bool JX_LogicCustodiesEye::MoveToWantedPosition(Vec2 wanted) {
    const Vec2 position = Owner().Position();
    const float step = moveSpeed * engine::DeltaTime();
    // Snapping to the goal when one step covers the rest prevents overshooting, and it is what
    // lets `ReturningToCenter` end.
    const bool arrives = glm::distance(position, wanted) <= step;
    Owner().SetXY(arrives ? wanted : position + engine::Normalized(wanted - position) * step);
    return arrives;
}
