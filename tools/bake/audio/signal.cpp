/*
 * Measures, levels, trims, loops and limits sound held as float samples per channel. Loudness is a
 * chain: each channel is filtered to weigh it like the ear, the power is averaged over overlapping
 * windows, and the windows are gated or compared before they become LUFS. MatchLoudness takes such
 * a measure as a function and turns the distance to the target into one gain. Lengths come from
 * the first channel, so a signal needs at least one.
 */
#include "bake/audio/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

constexpr float kSilenceLufs = -100;
constexpr float kInaudibleBelowPeakDb = -56;
constexpr double kTailFadeSeconds = 0.01;
constexpr double kLimiterAttackSeconds = 0.003;
constexpr double kLimiterReleaseSeconds = 0.08;

/// The power of every sample as the ear weighs it: rumble counts for less and presence for more.
std::vector<double> WeightedPower(const Signal& signal) {
    constexpr float kPresenceGain = 0.58f;
    // A single channel is heard from both speakers.
    const double speakers = 2.0 / static_cast<double>(signal.channels.size());
    std::vector<double> power(signal.Length());
    for (const Samples& channel : signal.channels) {
        Filter rumble, presence;
        rumble.Tune(60, 0.5f);
        presence.Tune(1500, 0.5f);
        for (size_t i = 0; i < channel.size(); ++i) {
            const float body = rumble.Process(channel[i]).high;
            const float weighted = body + kPresenceGain * (body - presence.Process(body).low);
            power[i] += speakers * weighted * weighted;
        }
    }
    return power;
}

/// The mean power of overlapping windows.
std::vector<double> WindowPowers(const Signal& signal, double seconds) {
    const std::vector<double> power = WeightedPower(signal);
    const size_t window = SampleCount(seconds);
    std::vector<double> means;
    for (size_t start = 0; start < power.size(); start += window / 4) {
        const size_t end = std::min(start + window, power.size());
        // Windows that run past the end are still divided by the full window, as if silence
        // followed, so a steady 0.1 second sound counts for a quarter of its power in a 0.4 second
        // window.
        means.push_back(std::accumulate(power.data() + start, power.data() + end, 0.0) / static_cast<double>(window));
    }
    return means;
}

double MeanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    int count = 0;
    for (double power : powers) {
        if (power <= gate) continue;
        sum += power;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

float ToLufs(double power) {
    return power > 0 ? static_cast<float>(10 * std::log10(power) - 0.691) : kSilenceLufs;
}

/// Lets the gain climb only gradually, going twice around so that the end carries over to the start.
void LimitRise(Samples& gains, double seconds) {
    // A rise from 0 to 1 takes the whole time, 3528 samples for 0.08 seconds. Gains are only ever
    // lowered here, so a limit set before still holds.
    const float step = 1.f / static_cast<float>(SampleCount(seconds));
    float previous = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (float& gain : gains) previous = gain = std::min(gain, previous + step);
    }
}

}  // namespace

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

float DecibelsToGain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

void Signal::Resize(size_t length) {
    for (Samples& channel : channels) channel.resize(length);
}

void Signal::Amplify(float gain) {
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

void Signal::Add(const Signal& other, size_t start) {
    Resize(std::max(Length(), start + other.Length()));
    for (size_t c = 0; c < channels.size(); ++c) {
        for (size_t i = 0; i < other.Length(); ++i) channels[c][start + i] += other.channels[c][i];
    }
}

void Signal::FoldIntoLoop(size_t period) {
    for (Samples& channel : channels) {
        // With a period of 100, sample 250 lands on 50. The period must be above zero.
        for (size_t i = period; i < channel.size(); ++i) channel[i % period] += channel[i];
    }
    Resize(period);
}

void Signal::TrimTail() {
    const float floor = Peak() * DecibelsToGain(kInaudibleBelowPeakDb);
    const size_t fade = SampleCount(kTailFadeSeconds);
    size_t audible = 0;
    for (const Samples& channel : channels) {
        // Searching from the back yields the number of samples up to the last audible one. A
        // silent signal has a floor of 0, finds none and keeps just the samples of the fade.
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > floor; });
        audible = std::max(audible, static_cast<size_t>(channel.rend() - last));
    }
    Resize(audible + fade);
    FadeOut(fade);
}

void Signal::FadeOut(size_t length) {
    for (Samples& channel : channels) {
        for (size_t i = 0; i < length; ++i) channel.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

void Signal::Limit(float ceiling) {
    Samples gains(Length(), 1);
    for (const Samples& channel : channels) {
        for (size_t i = 0; i < channel.size(); ++i) {
            // One gain serves every channel, so the stereo image stays put. Under a ceiling of 0.8
            // a sample at 1.6 asks for 0.5, and a quieter one than the ceiling asks for 1.
            gains[i] = std::min(gains[i], ceiling / std::max(std::abs(channel[i]), ceiling));
        }
    }
    LimitRise(gains, kLimiterReleaseSeconds);
    std::ranges::reverse(gains);
    // On reversed gains a limited rise is a limited fall, so the gain is already down when a peak
    // arrives. Reading from rbegin below undoes the reversal.
    LimitRise(gains, kLimiterAttackSeconds);
    for (Samples& channel : channels)
        std::transform(channel.begin(), channel.end(), gains.rbegin(), channel.begin(), std::multiplies());
}

float Signal::Peak() const {
    float peak = 0;
    for (const Samples& channel : channels) {
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float AverageLoudness(const Signal& signal) {
    const std::vector<double> powers = WindowPowers(signal, 0.4);
    // The inner mean leaves out near silence, and a tenth of it, 10 dB down, gates the outer one,
    // so pauses do not lower the result. Equal numbers of windows at 0.01 and 0.0001 average
    // 0.00505, and the gate of 0.000505 keeps just the loud ones.
    return ToLufs(MeanAbove(powers, MeanAbove(powers, 1e-9) / 10));
}

float PeakLoudness(const Signal& signal) {
    const std::vector<double> powers = WindowPowers(signal, 0.1);
    return ToLufs(powers.empty() ? 0 : std::ranges::max(powers));
}

void MatchLoudness(Signal& signal, float (*measure)(const Signal&), float target) {
    const float loudness = measure(signal);
    if (!(loudness > kSilenceLufs)) throw std::runtime_error("the sound is silent");
    signal.Amplify(DecibelsToGain(target - loudness));
}

void Filter::Tune(float hertz, float resonance) {
    // The tangent runs to infinity at half the sample rate, so the clamp stops at 0.45 of it. The
    // states are left alone, which lets a sweep retune between samples.
    slope = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / kSampleRate, 1e-4f, 0.45f));
    damping = 1 / resonance;
}

Filter::Output Filter::Process(float input) {
    const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = slope * high + band;
    lowState = slope * band + low;
    return {low, band * damping, high};
}

}  // namespace bake
