#pragma once

#include "engine/engine.h"

/// A side of a body's box.
ENGINE_ENUM(Direction, Floor, Roof, Left, Right);

constexpr Direction Opposite(Direction side) {
    switch (side) {
        case Direction::Floor: return Direction::Roof;
        case Direction::Roof: return Direction::Floor;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
    }
    return side;
}

/// +1 for the side toward which x or y grows, -1 for the other.
constexpr float SignOf(Direction side) {
    return side == Direction::Right || side == Direction::Roof ? 1.0f : -1.0f;
}

constexpr bool IsWall(Direction side) {
    return side == Direction::Left || side == Direction::Right;
}
