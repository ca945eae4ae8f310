#pragma once

#include "engine/engine.h"

/// Counts the frame's time on a timer. True when that passes the period, and then the timer starts again.
inline bool PeriodHasPassed(float& timer, float seconds) {
    timer += engine::DeltaTime();
    if (timer <= seconds) return false;
    timer = 0;
    return true;
}
