/*
 * Moves a body by its own acceleration and velocity, updating the velocity before the position.
 */
#include "terrain/physics/physics_flying.h"

void JX_PhysicsFlying::Move() {
    accelerationInput = CalculateAccelerationInput();
    Accelerate(accelerationInput);
    lastAppliedVelocity = velocity;
    // velocityModifier shifts the body without being stored in its velocity.
    SetPosition(GetPosition() + (velocity + velocityModifier) * engine::DeltaTime());
}
