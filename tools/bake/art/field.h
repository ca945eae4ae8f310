#pragma once

#include "bake/art/grid.h"

namespace bake {

using Field = Grid<float>;

inline float Sample(const Field& field, vec2 point) {
    return Bilinear(point, [&](int x, int y) { return field.Clamped(x, y); });
}

/// Close to a Gaussian blur of the given deviation, in cells.
Field Blurred(Field field, float deviation);

/// For each cell, the distance in cells to the nearest one that holds more than a half.
Field DistanceTo(const Field& seeds);

/// For each cell, how far it lies inside (positive) or outside (negative) the shape whose coverage is given.
Field SignedDistance(const Field& coverage);

}  // namespace bake
