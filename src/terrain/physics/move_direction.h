/*
 * Converts between a walking direction and a signed number: Left is -1, Stop 0, Right 1. Going
 * back, only the sign counts.
 */
#pragma once

#include "engine/engine.h"

/// The way a character is asked to walk.
ENGINE_ENUM(MoveDirection, Left, Right, Stop);

constexpr float MovementDirectionToFloat(MoveDirection direction) {
    if (direction == MoveDirection::Stop) return 0;
    return direction == MoveDirection::Right ? 1.0f : -1.0f;
}

constexpr MoveDirection FloatToMovementDirection(float x) {
    if (x > 0) return MoveDirection::Right;
    return x < 0 ? MoveDirection::Left : MoveDirection::Stop;
}
