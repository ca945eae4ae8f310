#pragma once

#include "engine/engine.h"

/// Throws its object on an arc of its own, through everything. Near the top it stops dead and drops, more slowly.
class JX_PhyBoxShyphonith : public engine::Component {
public:
    /// `timeFactor` is how many times faster than life the fall goes.
    void InitializePhy(Vec3 position, float speed, float degrees, float gravity, float timeFactor);
    void UpdatePhy();

private:
    Vec3 PositionAt(float time) const;

    Vec3 mInitialPosition;
    Vec2 mInitialVelocity;
    Vec3 mPositionMaxHeight;
    float mGravity = 0;
    float mTimeFactor = 0;
    float mElapsedTime = 0;       // of this arc, in scaled seconds
    float mVelocityRotation = 0;  // degrees a second
    bool mCaidaLibre = false;     // dropping
};
