/*
 * Imitates playback by arithmetic on a clock, with no sound and no work between calls. A playback
 * stores a position and the time at which it was taken, and derives the current one from both when
 * asked.
 */
#include "engine/audio/silent_audio_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/io/services.h"

namespace engine {
namespace {

class SilentPlayback : public Playback {
public:
    SilentPlayback(const Clock& clock, std::shared_ptr<const AudioClip> clip, Decoding decoding)
        : clock(clock), clip(std::move(clip)), seeks(decoding == Decoding::Streamed) {}

    void Play(bool loop) override {
        // Playing a clip that is already started takes it back to 0, as after Stop.
        MoveTo(state == State::Paused ? position : 0);
        state = State::Started;
        looping = loop;
    }

    void Pause() override {
        // A clip that ran out is still in state Started. Ignoring Pause then lets the next Play
        // begin at 0 instead of at the end.
        if (!IsPlaying()) return;
        position = Position();
        state = State::Paused;
    }

    void Stop() override { state = State::Stopped; }

    /// As on a real device, only a streamed song seeks.
    void Seek(double seconds) override {
        if (seeks) MoveTo(seconds);
    }

    void SetVolume(float) override {}

    bool IsPlaying() const override { return state == State::Started && (looping || Position() < clip->Length()); }

private:
    enum class State { Stopped, Started, Paused };

    // Moved to 5 at time 100, it reads 8 at time 103. A looping clip counts on past its length.
    double Position() const { return position + clock.Now() - positionTakenAt; }

    void MoveTo(double seconds) {
        position = seconds;
        positionTakenAt = clock.Now();
    }

    const Clock& clock;
    std::shared_ptr<const AudioClip> clip;
    bool seeks;
    State state = State::Stopped;
    bool looping = false;
    double position = 0;
    double positionTakenAt = 0;
};

}  // namespace

std::unique_ptr<Playback> SilentAudioDevice::Open(std::shared_ptr<const AudioClip> clip, Decoding decoding) {
    return std::make_unique<SilentPlayback>(clock, std::move(clip), decoding);
}

}  // namespace engine
