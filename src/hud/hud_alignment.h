#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

/// The corner of the HUD from which an element is placed.
ENGINE_ENUM(HudAlignment, TopLeft, TopRight, BottomLeft, BottomRight, Center);

/// Which way the corner lies from the middle of the HUD: ±1 on each axis, or zero for the centre.
inline engine::Vec2 Outward(HudAlignment alignment) {
    switch (alignment) {
        case HudAlignment::TopLeft: return {-1, 1};
        case HudAlignment::TopRight: return {1, 1};
        case HudAlignment::BottomLeft: return {-1, -1};
        case HudAlignment::BottomRight: return {1, -1};
        case HudAlignment::Center: break;
    }
    return {0, 0};
}
