#pragma once

#include "terrain/physics/direction.h"

/// The unit vector that points at a side.
inline Vec3 UnitVector(Direction side) {
    return IsWall(side) ? Vec3(SignOf(side), 0, 0) : Vec3(0, SignOf(side), 0);
}
