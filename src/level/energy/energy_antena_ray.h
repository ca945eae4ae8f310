#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;
class JX_Physics;
class JX_PhysicsTrigger;

/// A bolt that flies from one mast to the other and kills what it passes through.
class JX_EnergyAntenaRay : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_EnergyAntenaRay>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void RestartAntenaParameters(Vec3 from, Vec3 to);
    bool IsSpare() const { return currentState == LogicState::Disactivated && !isMoving; }

    /// Clearing it holds back a ray that has not left yet.
    bool isMoving = false;

private:
    void PhysicsTriggerEnter(Ref<JX_Physics> body);
    bool HasArrived() const;

    float moveSpeed = 1;  // units per second
    float zPosition = -6.9f;

    Ref<JX_PhysicsTrigger> physicsComponent;
    Ref<JX_GraphicsSprite> sprite;
    Vec3 moveDirection;
    Vec3 toPosition;
};
