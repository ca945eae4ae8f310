/*
 * Generates tones, noise and crackle sample by sample, and shapes them with swept filters and
 * tremolo. Curves are read through the span's progress, which starts over after each period, so a
 * sound longer than its period repeats its movement. Generators return new samples, while the
 * Apply functions change them in place. The random generator belongs to the caller and moves on
 * with each draw, so the order of calls affects the result.
 */
#include "bake/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Waves are built from harmonics up to here, which keeps them soft and free of aliasing.
constexpr double kHighestHarmonicHertz = 7000;
constexpr int kMaxHarmonics = 48;
constexpr float kTickDecay = 0.96f;

struct Segment {
    float from, to, along;
};

// Needs at least one point. With three points, a progress of 0.75 is position 1.5, halfway from
// the second to the third. The min lets a single point, or a progress of 1, stand for both ends.
Segment SegmentAt(const std::vector<float>& points, float progress) {
    const float position = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    return {points[index], points[std::min(index + 1, points.size() - 1)], position - static_cast<float>(index)};
}

double Swing(float hertz, size_t sample) {
    return std::sin(kTurn * hertz * static_cast<double>(sample) / kSampleRate);
}

double HarmonicLevel(Wave wave, int harmonic) {
    const bool odd = harmonic % 2 == 1;
    switch (wave) {
        case Wave::Sine: return 0;
        // Odd harmonics alternate in sign: 1, -1/9, 1/25.
        case Wave::Triangle: return odd ? (harmonic % 4 == 1 ? 1.0 : -1.0) / (harmonic * harmonic) : 0;
        case Wave::Saw: return 1.0 / harmonic;
        case Wave::Square: return odd ? 1.0 / harmonic : 0;
    }
    return 0;
}

float WaveAt(Wave wave, double phase, double hertz) {
    double value = std::sin(phase);
    for (int harmonic = 2; harmonic <= kMaxHarmonics && harmonic * hertz < kHighestHarmonicHertz; ++harmonic) {
        // Fades each harmonic to nothing as it nears the limit, so that none switches on or off
        // audibly while the pitch moves. The third of a 1000 Hz saw gets 1/3 * (1 - 3/7), about
        // 0.19.
        const double level = HarmonicLevel(wave, harmonic) * (1 - harmonic * hertz / kHighestHarmonicHertz);
        if (level != 0) value += level * std::sin(harmonic * phase);
    }
    return static_cast<float>(value);
}

float Bipolar(std::minstd_rand& random) {
    return std::uniform_real_distribution(-1.f, 1.f)(random);
}

void ApplyFilter(Samples& samples, const Curve& hertz, float resonance, float Filter::Output::*output, Span span) {
    if (!hertz) return;
    Filter filter;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Tuned afresh for every sample, while the filter keeps its state, so the sweep has no
        // steps.
        filter.Tune(hertz.FrequencyAt(span.Progress(i)), resonance);
        samples[i] = filter.Process(samples[i]).*output;
    }
}

}  // namespace

float Curve::At(float progress) const {
    const Segment segment = SegmentAt(points, progress);
    return std::lerp(segment.from, segment.to, segment.along);
}

float Curve::FrequencyAt(float progress) const {
    const Segment segment = SegmentAt(points, progress);
    // Halfway from 200 to 800 is 400, where At would give 500. Points must be above zero for the
    // ratio to make sense.
    return segment.from * std::pow(segment.to / segment.from, segment.along);
}

Samples Oscillate(const Tone& tone, Span span) {
    std::vector<double> hertz(span.period);
    for (size_t i = 0; i < hertz.size(); ++i) {
        hertz[i] = tone.pitch.FrequencyAt(span.Progress(i)) *
                   std::exp2(tone.vibrato.depth / 12 * Swing(tone.vibrato.hertz, i));
    }
    // A tone that runs past its period must come round in phase with its own start.
    const double cycles = std::accumulate(hertz.begin(), hertz.end(), 0.0) / kSampleRate;
    // A period of 99.6 cycles is sped up by 100 / 99.6 to end on a whole cycle. A tone that fits
    // its period keeps its exact pitch.
    const double tuning = span.length > span.period ? std::round(cycles) / cycles : 1;

    Samples samples(span.length);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double now = hertz[i % span.period];
        samples[i] = WaveAt(tone.wave, phase + tone.clang * std::sin(tone.overtone * phase), now);
        // Adding up the phase step by step keeps the wave unbroken when the pitch changes.
        phase += kTurn * now * tuning / kSampleRate;
    }
    return samples;
}

Samples Noise(NoiseColor color, Span span, std::minstd_rand& random) {
    Samples samples(span.length);
    float slow = 0, middle = 0, fast = 0;
    for (float& sample : samples) {
        const float white = Bipolar(random);
        // Leaky sums that open two octaves and more apart add up to nearly equal power in every octave.
        slow += 0.008f * (white - slow);
        middle += 0.06f * (white - middle);
        fast += 0.45f * (white - fast);
        switch (color) {
            case NoiseColor::White: sample = white; break;
            // The slower a sum, the weaker it comes out, so the slower ones are weighted up.
            case NoiseColor::Pink: sample = 7.5f * slow + 2.7f * middle + fast; break;
            case NoiseColor::Brown: sample = slow; break;
        }
    }
    return samples;
}

Samples Crackle(const Curve& perSecond, Span span, std::minstd_rand& random) {
    Samples samples(span.length);
    float level = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The size of a bipolar draw is even between 0 and 1, so 441 ticks per second give each
        // sample a chance of 0.01.
        if (std::abs(Bipolar(random)) < perSecond.At(span.Progress(i)) / kSampleRate) {
            // Squaring makes faint ticks more common than strong ones, and the max keeps a faint
            // one from cutting short a louder one.
            level = std::max(level, 0.15f + std::pow(Bipolar(random), 2.f));
        }
        samples[i] = level * Bipolar(random);
        level = level > 1e-6f ? level * kTickDecay : 0;
    }
    return samples;
}

void ApplySweep(Samples& samples, const Sweep& sweep, Span span) {
    ApplyFilter(samples, sweep.lowPass, sweep.resonance, &Filter::Output::low, span);
    ApplyFilter(samples, sweep.highPass, sweep.resonance, &Filter::Output::high, span);
    ApplyFilter(samples, sweep.bandPass, sweep.resonance, &Filter::Output::band, span);
}

void ApplyTremolo(Samples& samples, Wobble tremolo) {
    for (size_t i = 0; i < samples.size(); ++i) {
        // The gain moves between 1 and 1 - depth: a depth of 0.4 starts at 0.8 and swings from 0.6
        // to 1.
        samples[i] *= 1 - tremolo.depth * static_cast<float>(1 - Swing(tremolo.hertz, i)) / 2;
    }
}

}  // namespace bake
