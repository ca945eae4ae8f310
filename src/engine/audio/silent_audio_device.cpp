#include "engine/audio/silent_audio_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/io/services.h"

namespace engine {
namespace {

class SilentPlayback : public Playback {
public:
    SilentPlayback(const Clock& clock, std::shared_ptr<const AudioClip> clip) : clock(clock), clip(std::move(clip)) {}

    void Play(bool loop) override {
        Seek(state == State::Paused ? position : 0);
        state = State::Started;
        looping = loop;
    }

    void Pause() override {
        if (!IsPlaying()) return;
        position = Position();
        state = State::Paused;
    }

    void Stop() override { state = State::Stopped; }

    void Seek(double seconds) override {
        position = seconds;
        positionTakenAt = clock.Now();
    }

    void SetVolume(float) override {}

    bool IsPlaying() const override { return state == State::Started && (looping || Position() < clip->Length()); }

private:
    enum class State { Stopped, Started, Paused };

    double Position() const { return position + clock.Now() - positionTakenAt; }

    const Clock& clock;
    std::shared_ptr<const AudioClip> clip;
    State state = State::Stopped;
    bool looping = false;
    double position = 0;
    double positionTakenAt = 0;
};

}  // namespace

std::unique_ptr<Playback> SilentAudioDevice::Open(std::shared_ptr<const AudioClip> clip, Decoding) {
    return std::make_unique<SilentPlayback>(clock, std::move(clip));
}

}  // namespace engine
