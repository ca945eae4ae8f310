/*
 * Places the sprite at the body's position plus a fixed offset and a vertical lag that shrinks to
 * zero. Each update adds the body's step to the lag, shrinks it and then moves the sprite, so
 * `Initialize` must have set both references first.
 */
#include "framework/graphics/graphics_displacement_controller.h"

#include <cmath>

#include "framework/graphics/graphics_component.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/physics_movable.h"

void JX_GraphicsDisplacementController::Initialize(Ref<JX_PhysicsMovable> body, Ref<JX_GraphicsComponent> graphics,
                                                   Vec3 offset) {
    physicsComponent = body;
    graphicsComponent = graphics;
    displacementFromPhysics = offset;
}

void JX_GraphicsDisplacementController::UpdateDisplacement() {
    auto& body = *physicsComponent;
    const Vec3 position = body.Owner().LocalPosition();
    const bool isWalking = body.IsGrounded() && !body.HasBeenGroundedThisFrame();
    // From a lag of 0, a step from y 10 to 12 gives -2, so before the catch-up the sprite is still
    // at 10. While not walking the lag is zero and the sprite sticks to the body.
    currentDisplacement = isWalking ? currentDisplacement + lastPositionY - position.y : 0;
    // Recorded in the air too, so that the first walking frame measures one frame's step and not
    // the whole jump.
    lastPositionY = position.y;

    // A large lag goes quickly, and the last of it slowly.
    const auto& physics = *JX_PhysicsManager::Instance;
    const float correctDisplacementSpeed =
        std::pow(std::abs(currentDisplacement), physics.displacementAmortiguation) * physics.displacementSpeedScale;
    currentDisplacement = engine::MoveTowards(currentDisplacement, 0, correctDisplacementSpeed * engine::DeltaTime());

    body.particleDisplacementY = currentDisplacement;
    graphicsComponent->Owner().SetLocalPosition(position + displacementFromPhysics + Vec3(0, currentDisplacement, 0));
}

Vec3 JX_GraphicsDisplacementController::GetSpritePosition() const {
    return graphicsComponent->Owner().Position();
}
