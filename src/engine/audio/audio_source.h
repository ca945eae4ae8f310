#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

class Registry;

/// Plays one clip at a time, from no particular place. Without a clip it does nothing.
class AudioSource : public Component {
public:
    void OnDestroy() override { playback.reset(); }

    /// Stops the previous clip. Null leaves the source without one.
    void SetClip(std::shared_ptr<const AudioClip> clip, Decoding decoding = Decoding::Ahead);
    /// Takes effect when the clip next starts.
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    /// Clamped to [0, 1]; not a number is silence.
    void SetVolume(float value);

    /// Resumes after Pause, and otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();
    /// Moves a streamed clip that is playing or paused.
    void Seek(float seconds);
    /// False while paused.
    bool IsPlaying() const { return playback && playback->IsPlaying(); }

private:
    std::unique_ptr<Playback> playback;
    float volume = 1;
    bool loop = false;
};

void RegisterAudioComponents(Registry& registry);

}  // namespace engine
