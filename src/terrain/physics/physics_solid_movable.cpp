/*
 * Holds a target position until Move applies it, so an unmoved body stays put.
 */
#include "terrain/physics/physics_solid_movable.h"

void JX_PhysicsSolidMovable::Reset() {
    JX_Physics::Reset();
    nextPosition = GetPosition();
}

void JX_PhysicsSolidMovable::CarryTo(Vec3 position) {
    MoveToPosition(position);
    Move();
    UpdateControlVars();
}
