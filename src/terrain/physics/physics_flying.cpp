#include "terrain/physics/physics_flying.h"

#include <utility>

void JX_PhysicsFlying::Move() {
    accelerationInput = CalculateAccelerationInput();
    Accelerate(accelerationInput);
    lastAppliedVelocity = velocity;
    SetPosition(GetPosition() + (velocity + velocityModifier) * engine::DeltaTime() +
                std::exchange(lateModifierMovement, {}));
}
