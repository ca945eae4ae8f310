#pragma once

#include "engine/scene/scene.h"
#include "hud/pulse.h"

/// The throb with which a ball or a bar asks for the player's eye.
struct AutoScaling {
    float factor = 0;  // growth at the height of a throb
    float speed = 0;   // half throbs a second
    Pulse phase;

    /// Moves on by one frame and gives the present growth.
    float Advance() {
        phase.Advance(0, 1, speed * engine::DeltaTime());
        return phase.value * factor;
    }
};
