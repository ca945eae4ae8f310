#pragma once

#include "engine/engine.h"

/// Moves each channel toward the target's by the same step, stopping exactly on it.
inline Color FadeTowards(Color color, Color target, float step) {
    return {engine::MoveTowards(color.r, target.r, step), engine::MoveTowards(color.g, target.g, step),
            engine::MoveTowards(color.b, target.b, step), engine::MoveTowards(color.a, target.a, step)};
}

/// Keeps that share of the colour and makes up the rest with white, in all four channels.
constexpr Color MixWithWhite(Color color, float share) {
    return color * share + engine::kWhite * (1 - share);
}
