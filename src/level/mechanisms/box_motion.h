#pragma once

#include "terrain/physics/physics_movable.h"

/// What both kinds of box ask of their body.
namespace box_motion {

/// Whether the box rests on something that does not throw it back up.
inline bool HasLanded(const JX_PhysicsMovable& body) {
    return body.collisionInfo.Floor.HasCollided() && !body.HasCollidedWithGreenFloor();
}

inline bool IsScraping(const JX_PhysicsMovable& body) {
    return body.IsGrounded() && body.GetLastMovement().x != 0;
}

}  // namespace box_motion
