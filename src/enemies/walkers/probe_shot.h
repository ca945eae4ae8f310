#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_Physics;
class JX_PhysicsMovable;

/// Tests a line of fire, again and again, by sending unseen bodies along it: one in a single leap, or in slow mode a
/// chain of them at a speed that can be outrun to cover.
class JX_ProbeShot : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_ProbeShot>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void SetProbeParameters(Ref<Object> from, Ref<JX_Physics> to);
    void SetFromTransformDisplacement(Vec3 displacement) { transformDisplacement = displacement; }
    void SetSlowMode(bool slowMode) { isSlowModeActivated = slowMode; }
    /// Lets the probe advance in this frame. A frame without it abandons the flight.
    void UpdateProbe() { canUpdateProbeThisFrame = true; }
    void Disactivate() { disactivate = true; }

    /// Whether a flight has just ended at the target.
    bool GetProbeResult() const { return currentState == LogicState::ResultsCalculated && probeResult; }
    Vec3 GetTargetPosition() const;
    // The ends of the last finished flight.
    Vec3 GetInitialRayPosition() const { return initialRayPosition; }
    Vec3 GetFinalRayPosition() const { return finalRayPosition; }

private:
    Vec3 StartPosition() const { return fromObject->Position() + transformDisplacement; }
    void InitProbeShot();
    void InitNextProbeShotPhysics();
    /// Both answer whether the flight is over.
    bool DoProbeShot();
    bool CheckCollisions();
    void CalculateProbeResults();
    void DisableBodies();

    float incrPerFrameWhenSlow = 10;
    float maxDistance = 1000;
    float minDistanceBetweenPhysicsLaunched = 30;

    std::vector<Ref<JX_PhysicsMovable>> physicsComponents;
    Ref<Object> fromObject;
    Ref<JX_Physics> toObject;
    Vec3 transformDisplacement{};
    bool isSlowModeActivated = false;
    bool canUpdateProbeThisFrame = false;
    bool disactivate = false;

    Vec2 initShotPosition{};
    size_t currentPhysicsLaunched = 0;
    float currentDistance = 0;
    float distanceSinceLastPhysicsLaunched = 0;
    float distanceBetweenPhysicsLaunched = 0;
    bool hasCollidedWithTarget = false;
    Vec3 lastCollisionPosition{};

    bool probeResult = false;
    Vec3 initialRayPosition{};
    Vec3 finalRayPosition{};
};
