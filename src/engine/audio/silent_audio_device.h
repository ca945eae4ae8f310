#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

class Clock;

/// Plays to nobody, but takes as long over it as a real device would, since the game waits for voices to end.
class SilentAudioDevice : public AudioDevice {
public:
    explicit SilentAudioDevice(const Clock& timeSource) : clock(timeSource) {}

    std::unique_ptr<Playback> Open(std::shared_ptr<const AudioClip> clip, Decoding decoding) override;

private:
    const Clock& clock;
};

}  // namespace engine
