#pragma once

#include "terrain/physics/move_direction.h"
#include "terrain/physics/physics_flying.h"

/// A flying body steered by its logic.
class JX_PhysicsFlyingCharacter : public JX_PhysicsFlying {
public:
    static void Describe(engine::Schema<JX_PhysicsFlyingCharacter>& schema);

    bool IsCharacter() const override { return true; }

    /// Sets the thrust, which lasts until the next request.
    void SetNextMovement(Vec3 nextMovement, float relativeSpeed = 1);
    void CheckDirection(MoveDirection direction);

    bool isLookingRight = false;
    bool hasChangedDirection = false;
    MoveDirection lastMovingDirection = MoveDirection::Left;
    MoveDirection lastInputDirection = MoveDirection::Left;

private:
    Vec3 CalculateAccelerationInput() const override { return inputMovement * moveAcceleration; }

    float moveAcceleration = 1000;
    Vec3 inputMovement;
};
