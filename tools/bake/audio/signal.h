#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// The mixer runs at this rate too, so that nothing is resampled while the game plays.
constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

size_t SampleCount(double seconds);
float DecibelsToGain(float decibels);

/// A stretch of sound: one channel, or a left and a right one of equal length.
struct Signal {
    std::vector<Samples> channels;

    size_t Length() const { return channels.front().size(); }
    void Resize(size_t length);
    void Amplify(float gain);
    /// Mixes in a signal with as many channels, growing to hold it.
    void Add(const Signal& other, size_t start = 0);

    /// Wraps whatever rings on past the period around to the start, so that the signal loops without a seam.
    void FoldIntoLoop(size_t period);
    /// Over this many samples at the end.
    void FadeOut(size_t length);
    /// Drops the inaudible end and fades out what is left of it.
    void TrimTail();
    /// Turns the peaks down smoothly until none passes the ceiling. The ends are treated as joined.
    void Limit(float ceiling);

    float Peak() const;
};

/// Perceived level of the passages that sound, in LUFS. Suits music and speech.
float AverageLoudness(const Signal& signal);
/// Perceived level of the loudest moment, in LUFS. Suits short effects.
float PeakLoudness(const Signal& signal);

/// Scales the signal to a loudness. Throws when it is silent.
void MatchLoudness(Signal& signal, float (*measure)(const Signal&), float target);

/// A resonant filter that stays stable while its frequency is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float hertz, float resonance);
    Output Process(float input);

private:
    float slope = 0;
    float damping = 1;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace bake
