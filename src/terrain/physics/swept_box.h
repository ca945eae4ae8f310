#pragma once

#include <optional>

#include "terrain/physics/physics.h"

/// A body's box, where it is now and where it was when the last step ended.
struct SweptBox {
    explicit SweptBox(const JX_Physics& body)
        : now(body.GetPosition()),
          before(body.GetLastPosition()),
          half(body.quad.rightBound, body.quad.topBound),
          verticalSpeed(body.GetVelocity().y) {}

    Vec2 Min() const { return now - half; }
    Vec2 Max() const { return now + half; }
    Vec2 MinBefore() const { return before - half; }
    Vec2 MaxBefore() const { return before + half; }
    Vec2 Movement() const { return now - before; }

    /// The side on which this box ran into the other or rests against it, within the margin.
    std::optional<Direction> FindContact(const SweptBox& other, float margin) const;

    Vec2 now;
    Vec2 before;
    Vec2 half;
    float verticalSpeed;
};
