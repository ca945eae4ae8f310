/*
 * Tests whether a line to a target is free by sending physics bodies along it and reading what
 * they collide with. The states run in a ring: start, flight, evaluation, results, and start
 * again. In fast mode the leading body jumps to the target, while in slow mode a chain of bodies
 * travels there step by step. SetProbeParameters has to name the target before a flight starts.
 */
#include "enemies/walkers/probe_shot.h"

#include <algorithm>

#include "framework/messages.h"
#include "terrain/physics/physics_movable.h"

using enum LogicState;

void JX_ProbeShot::Describe(engine::Schema<JX_ProbeShot>& schema) {
    schema.Extends<JX_Logic>()
        .Field("incrPerFrameWhenSlow", &JX_ProbeShot::incrPerFrameWhenSlow)
        .Field("maxDistance", &JX_ProbeShot::maxDistance)
        .Field("minDistanceBetweenPhysicsLaunched", &JX_ProbeShot::minDistanceBetweenPhysicsLaunched)
        .On(msg::LateReset, &JX_ProbeShot::DisableBodies);
}

void JX_ProbeShot::Initialize() {
    physicsComponents = GetComponentsInChildren<JX_PhysicsMovable>();
    for (const auto body : physicsComponents) body->spawnParticles = false;
    transformDisplacement = {};
    JX_Logic::Initialize();
}

void JX_ProbeShot::Reset() {
    disactivate = probeResult = canUpdateProbeThisFrame = isSlowModeActivated = false;
    JX_Logic::Reset();
}

void JX_ProbeShot::SetProbeParameters(Ref<Object> from, Ref<JX_Physics> to) {
    fromObject = from;
    toObject = to;
}

Vec3 JX_ProbeShot::GetTargetPosition() const {
    return toObject->GetCenterPosition();
}

LogicState JX_ProbeShot::UpdateState() {
    if (disactivate) return Disactivated;
    // The permission is used up by each update and must be given again for the next. Without it
    // the probe goes to ResultsCalculated, which disables the bodies and abandons a flight in
    // progress.
    if (!std::exchange(canUpdateProbeThisFrame, false)) return ResultsCalculated;
    switch (currentState) {
        case InitializeProbe: return DoingProbeShot;
        case DoingProbeShot: return DoProbeShot() ? CalculatingResults : DoingProbeShot;
        case CalculatingResults: return ResultsCalculated;
        case ResultsCalculated: return InitializeProbe;
        default: return currentState;
    }
}

void JX_ProbeShot::ChangeState(LogicState state) {
    switch (state) {
        case InitializeProbe: InitProbeShot(); break;
        case CalculatingResults: CalculateProbeResults(); break;
        // An abandoned flight must not leave its bodies hanging in the air.
        case ResultsCalculated:
        case Disactivated: DisableBodies(); break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_ProbeShot::InitProbeShot() {
    currentPhysicsLaunched = 0;
    InitNextProbeShotPhysics();
    probeResult = hasCollidedWithTarget = false;
    initShotPosition = StartPosition();
    currentDistance = distanceSinceLastPhysicsLaunched = 0;
    const float range = glm::distance(initShotPosition, Vec2(GetTargetPosition()));
    // Spreads the launches over the range. A range of 500 and 5 bodies give a gap of 100, unless
    // the minimum is larger.
    distanceBetweenPhysicsLaunched = std::max(minDistanceBetweenPhysicsLaunched, range / physicsComponents.size());
}

void JX_ProbeShot::InitNextProbeShotPhysics() {
    // Once all bodies are on their way, the chain grows no further.
    if (currentPhysicsLaunched == physicsComponents.size()) return;
    const auto body = physicsComponents[currentPhysicsLaunched++];
    body->Enable();
    body->SetPositionWithoutDetectingCollisions(StartPosition());
}

/// The bodies are only put in new places here. The next physics step finds what lay on the way.
bool JX_ProbeShot::DoProbeShot() {
    Object& leader = physicsComponents.at(0)->Owner();
    if (!isSlowModeActivated) {
        // Reads what the last jump ran into before making another, so a fast probe needs at least
        // two calls if nothing is touched at first.
        if (CheckCollisions()) return true;
        leader.SetXY(GetTargetPosition());
        return false;
    }

    distanceSinceLastPhysicsLaunched += incrPerFrameWhenSlow;
    if (distanceSinceLastPhysicsLaunched >= distanceBetweenPhysicsLaunched) {
        distanceSinceLastPhysicsLaunched = 0;
        InitNextProbeShotPhysics();
    }
    // Checked before the move, because the collisions known now belong to the places reached last
    // time.
    if (CheckCollisions()) return true;

    // Runs from the fixed start to where the target is now, so the whole chain shifts its course
    // when the target moves.
    const Vec3 direction = engine::Normalized(Vec3(Vec2(GetTargetPosition()) - initShotPosition, 0));
    for (const auto body : physicsComponents) {
        if (body->IsEnabled()) body->Owner().Move(direction * incrPerFrameWhenSlow);
    }
    currentDistance += incrPerFrameWhenSlow;
    if (currentDistance < maxDistance) return false;
    // At the distance limit the leader is put on the target, and CalculateProbeResults checks the
    // collisions one last time.
    leader.SetXY(GetTargetPosition());
    return true;
}

bool JX_ProbeShot::CheckCollisions() {
    for (const auto body : physicsComponents) {
        // A hit is kept until the next flight starts. It is noted before the return below, so the
        // body that ends the search still counts.
        hasCollidedWithTarget |= body->HasCollidedWithObject(toObject);
        if (body->collisionInfo.HasAnyCollision()) {
            lastCollisionPosition = body->GetPosition();
            return true;
        }
    }
    return false;
}

void JX_ProbeShot::CalculateProbeResults() {
    CheckCollisions();
    probeResult = hasCollidedWithTarget;
    // The bodies are disabled only after their collisions have been read.
    DisableBodies();
    initialRayPosition = StartPosition();
    // A miss ends the ray where a body was last seen colliding.
    finalRayPosition = probeResult ? GetTargetPosition() : lastCollisionPosition;
}

void JX_ProbeShot::DisableBodies() {
    for (const auto body : physicsComponents) body->Disable();
}
