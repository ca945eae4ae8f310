#pragma once

#include "level/logic_with_graphics_displacement_controller.h"

class JX_PhysicsMovable;

/// A box too heavy to push, except over ice. It crushes whatever it lands on, and nothing breaks it.
class JX_LogicMetalBox : public JX_LogicWithGraphicsDisplacementController {
public:
    static void Describe(engine::Schema<JX_LogicMetalBox>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void CheckCollisions();
    LogicState StateForGround() const;

    float maxVelocityUnblocked = 25;
    float minVelocityYToPlaySound = -50;
    float zPosition = -6.7f;

    Ref<JX_PhysicsMovable> physicsComponent;
};
