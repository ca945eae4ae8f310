#pragma once

#include <random>
#include <vector>

#include "bake/audio/signal.h"

namespace bake {

/// A value that moves through evenly spaced points while a sound lasts.
struct Curve {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float At(float progress) const;
    /// Moves by equal ratios, as pitch is heard.
    float FrequencyAt(float progress) const;
};

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

enum class Wave { Sine, Triangle, Saw, Square };
enum class NoiseColor { White, Pink, Brown };

struct Tone {
    Wave wave = Wave::Sine;
    Curve pitch;         // hertz
    Wobble vibrato;      // depth in semitones
    float overtone = 0;  // ratio to the pitch of a second oscillator that bends this one's phase
    float clang = 0;     // how far it bends it, in radians
};

struct Sweep {
    Curve lowPass, highPass, bandPass;  // hertz
    float resonance = 0.7f;
};

/// The length of a generated sound, and the part of it that its curves span before they start over.
struct Span {
    size_t length;
    size_t period;

    float Progress(size_t sample) const { return static_cast<float>(sample % period) / static_cast<float>(period); }
};

Samples Oscillate(const Tone& tone, Span span);
Samples Noise(NoiseColor color, Span span, std::minstd_rand& random);
/// Tiny ticks at random moments: paper, embers, rain, grit.
Samples Crackle(const Curve& perSecond, Span span, std::minstd_rand& random);

void ApplySweep(Samples& samples, const Sweep& sweep, Span span);
void ApplyTremolo(Samples& samples, Wobble tremolo);

}  // namespace bake
