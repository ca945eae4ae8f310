#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

ENGINE_ENUM(Anchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
            LowerRight);

/// From that point of a rectangle to its centre.
inline Vec2 AnchorToCenter(Anchor anchor, Vec2 size) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vec2(1 - column, row - 1) * size / 2.0f;
}

}  // namespace engine
