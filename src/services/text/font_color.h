#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

/// The inks in which signs and story lines are written.
ENGINE_ENUM(FontColor, White, Black, Green, Red, Blue);

inline engine::Color InkOf(FontColor color) {
    switch (color) {
        case FontColor::Black: return {0.2f, 0.2f, 0.2f};
        case FontColor::Green: return {0, 1, 0};
        case FontColor::Red: return {1, 0, 0};
        case FontColor::Blue: return {0, 0, 1};
        case FontColor::White: break;
    }
    return engine::kWhite;
}
