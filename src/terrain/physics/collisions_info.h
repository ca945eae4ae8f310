#pragma once

#include <vector>

#include "terrain/physics/collision.h"

/// All that one side of a body touches.
struct JX_CollisionDirection {
    explicit JX_CollisionDirection(Direction side) : direction(side) {}

    bool HasCollided() const;
    JX_Collision AddCollision(TerrainColor collisionColor, Ref<JX_Physics> otherObject = {}, float paramF = 0,
                              int paramI = 0);

    Direction direction;
    std::vector<JX_Collision> collisionsWithObjects;  // of this step, in the order found
    JX_Collision collisionWithTerrain;                // of the last step that tested this side
};

/// The contacts on the four sides of a body.
struct JX_CollisionsInfo {
    JX_CollisionDirection& GetCollisionDirection(Direction side);
    const JX_CollisionDirection& GetCollisionDirection(Direction side) const;

    bool HasAnyCollision() const;
    bool HasCollisionsWithObjects() const;

    void ResetCollisionsWithObjects();
    void ResetCollisionsWithObject(Ref<JX_Physics> other);
    void ResetCollisionsWithTerrain(Direction side);
    void ResetCollisionsWithTerrain();
    void ResetAllCollisions();

    JX_CollisionDirection Floor{Direction::Floor};
    JX_CollisionDirection Roof{Direction::Roof};
    JX_CollisionDirection Left{Direction::Left};
    JX_CollisionDirection Right{Direction::Right};
};
