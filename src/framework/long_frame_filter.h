#pragma once

/// Measures a wait that the stutter after a scene load must not eat: long frames count for nothing. On a machine whose
/// frames stay long the limit grows until they do count.
class LongFrameFilter {
public:
    LongFrameFilter() = default;
    explicit LongFrameFilter(float limit) : limit(limit) {}

    /// The seconds of this frame that count.
    float Count(float frameTime) {
        if (frameTime < limit) return frameTime;
        if (++longFrames > kLongFramesTolerated) {
            longFrames = 0;
            limit += kLimitGrowthSeconds;
        }
        return 0;
    }

private:
    static constexpr int kLongFramesTolerated = 20;
    static constexpr float kLimitGrowthSeconds = 0.1f;

    float limit = 0.2f;  // seconds
    int longFrames = 0;
};
