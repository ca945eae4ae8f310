/*
 * Ties the picture and the sound source of a logic object to the movable body found among its
 * children, which must exist.
 */
#include "level/logic_with_graphics_displacement_controller.h"

#include "framework/graphics/graphics_component.h"
#include "terrain/physics/physics_movable.h"

void JX_LogicWithGraphicsDisplacementController::Initialize() {
    const Ref<JX_PhysicsMovable> body = GetComponentInChildren<JX_PhysicsMovable>();
    fxGameObject = &body->Owner();
    graphicsDisplacementController.Initialize(body, GetComponentInChildren<JX_GraphicsComponent>());
    JX_Logic::Initialize();
}

void JX_LogicWithGraphicsDisplacementController::Reset() {
    graphicsDisplacementController.Reset();
    JX_Logic::Reset();
}

void JX_LogicWithGraphicsDisplacementController::UpdateLogic() {
    // The logic steps first, so the displacement takes in whatever that step did.
    JX_Logic::UpdateLogic();
    graphicsDisplacementController.UpdateDisplacement();
}
