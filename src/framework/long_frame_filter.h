#pragma once

/// Where long frames begin: at the limit itself, or only past it.
enum class LongFrames { FromLimit, PastLimit };

/// Whether a frame is too long for a fade or a wait to take: the stutter of a load must not make either jump.
constexpr bool IsLongFrame(float frameTime, float limit, LongFrames from = LongFrames::FromLimit) {
    return from == LongFrames::FromLimit ? frameTime >= limit : frameTime > limit;
}

/// Long frames by a limit that gives in to a machine whose frames stay long: each time more than the tolerated number
/// of long frames have come since it last grew, it grows by 0.1 s, until such frames count.
class LongFrameFilter {
public:
    static constexpr int kLongFramesTolerated = 20;

    LongFrameFilter() = default;
    explicit LongFrameFilter(float limit, LongFrames from = LongFrames::FromLimit,
                             int longFramesTolerated = kLongFramesTolerated)
        : limit(limit), from(from), longFramesTolerated(longFramesTolerated) {}

    /// Whether this frame counts. A long one is noted towards the limit's growth.
    bool Counts(float frameTime) {
        if (!IsLongFrame(frameTime, limit, from)) return true;
        if (++longFrames > longFramesTolerated) {
            longFrames = 0;
            limit += kLimitGrowthSeconds;
        }
        return false;
    }

    /// The seconds of this frame that count.
    float Count(float frameTime) { return Counts(frameTime) ? frameTime : 0; }

    /// Takes this limit, while the long frames already noted still count towards its growth.
    void SetLimit(float seconds) { limit = seconds; }

private:
    static constexpr float kLimitGrowthSeconds = 0.1f;

    float limit = 0.2f;  // seconds
    LongFrames from = LongFrames::FromLimit;
    int longFramesTolerated = kLongFramesTolerated;
    int longFrames = 0;
};
