#pragma once

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

/// A slow swelling and shrinking that eases at both ends.
struct Breathing {
    /// The factor on the size at rest.
    float Scale() const { return 1 + currentScaling * relativeScaling; }

    void Advance(float seconds) {
        const float ease = std::max(1 - std::abs(0.5f - currentScaling), minRelativeScalingAmountPerFrame);
        currentScaling = engine::MoveTowards(currentScaling, scalingUp ? 1 : 0, seconds * scalingSpeed * ease);
        if (currentScaling == (scalingUp ? 1 : 0)) scalingUp = !scalingUp;
    }

    void Reset() {
        currentScaling = 0;
        scalingUp = true;
    }

    float scalingSpeed = 1;
    float relativeScaling = 0.05f;
    float minRelativeScalingAmountPerFrame = 0.05f;
    float currentScaling = 0;  // 0 at rest, 1 swollen
    bool scalingUp = true;
};
