/*
 * Turns a steering request into a stored thrust and a facing. The thrust is scaled by
 * moveAcceleration when the flying move asks for it.
 */
#include "terrain/physics/physics_flying_character.h"

void JX_PhysicsFlyingCharacter::Describe(engine::Schema<JX_PhysicsFlyingCharacter>& schema) {
    schema.Extends<JX_PhysicsFlying>()
        .Field("isLookingRight", &JX_PhysicsFlyingCharacter::isLookingRight)
        .Field("lastMovingDirection", &JX_PhysicsFlyingCharacter::lastMovingDirection)
        .Field("moveAcceleration", &JX_PhysicsFlyingCharacter::moveAcceleration);
}

void JX_PhysicsFlyingCharacter::SetNextMovement(Vec3 nextMovement, float relativeSpeed) {
    inputMovement = nextMovement * relativeSpeed;
    lastInputDirection = FloatToMovementDirection(inputMovement.x);
    // inputMovement must be set by now, since the check reads its sideways part.
    CheckDirection(lastInputDirection);
}

void JX_PhysicsFlyingCharacter::CheckDirection(MoveDirection direction) {
    // Purely vertical thrust keeps the old facing.
    hasChangedDirection = inputMovement.x != 0 && direction != lastMovingDirection;
    if (!hasChangedDirection) return;
    // The facing is flipped, not set, so it must agree with lastMovingDirection from the start.
    isLookingRight = !isLookingRight;
    lastMovingDirection = direction;
}
