#pragma once

#include "terrain/physics/move_direction.h"
#include "terrain/physics/physics_movable.h"

/// A body that walks and jumps as its logic asks. Nothing can rest on top of it.
class JX_PhysicsCharacter : public JX_PhysicsMovable {
public:
    static void Describe(engine::Schema<JX_PhysicsCharacter>& schema);

    void Initialize() override;
    void PreReset() override;
    void Reset() override;
    bool IsCharacter() const override { return true; }
    bool CanStackObjectsOnTop() const override { return false; }
    void UpdateControlVars() override;

    /// Asks the character to walk during the next physics step only.
    void SetNextMovement(MoveDirection newDirection, float relativeSpeed = 1);
    /// Turns the character that way, noting whether it had to turn around.
    void CheckDirection(MoveDirection direction);
    bool HasChangedDirection() const { return hasChangedDirection; }
    void EnableInputMovement() { disableInputMovement = false; }
    void DisableInputMovement() { disableInputMovement = true; }
    virtual void Jump();
    /// Drops from a brown roof, or leaps away from a brown wall.
    void UnStick();

    bool isLookingRight = false;
    bool disableInputMovement = false;
    MoveDirection lastMovingDirection = MoveDirection::Left;
    MoveDirection lastInputDirection = MoveDirection::Left;

protected:
    Vec3 CalculateAccelerationInput() const override;
    void ApplyNonTraspassableTerrainEffectRoof() override;
    void ApplyObjectEffectRoof(JX_Physics& other) override;
    void Face(MoveDirection direction);

private:
    float moveAcceleration = 1000;
    float jumpSpeed = 1000;
    float jumpWhileStickedModifier = 1;  // scales a jump off brown floor
    float unstickSpeedFromRoof = 20;
    float unstickSpeedX = 200;
    float unstickSpeedY = 500;
    float unStickingTime = 0.5f;  // seconds in which brown cannot catch the character again

    Vec3 inputMovement;
    bool defaultLookingRight = false;
    bool isUnsticking = false;
    float timeSinceUnstick = 0;           // seconds
    float currentTimeSinceUnsticked = 0;  // seconds left without control

    bool hasChangedDirection = false;
};
