#pragma once

#include "engine/core/math.h"

/// A triangle wave: a value that runs to and fro between two ends.
struct Pulse {
    float value = 0;
    bool rising = true;

    void Advance(float low, float high, float step) {
        const float end = rising ? high : low;
        value = engine::MoveTowards(value, end, step);
        if (value == end) rising = !rising;
    }
};
