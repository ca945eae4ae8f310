#pragma once

#include "terrain/physics/physics.h"

/// A body that goes wherever its owner puts it, and that nothing can push.
class JX_PhysicsSolidMovable : public JX_Physics {
public:
    void Reset() override;
    void Move() override { SetPosition(nextPosition); }
    void MoveToPosition(Vec3 position) { nextPosition = position; }
    /// Goes there at once, without sweeping what lies between.
    void CarryTo(Vec3 position);

    Vec3 nextPosition;  // taken at the next physics step
};
