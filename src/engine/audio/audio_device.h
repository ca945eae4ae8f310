#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// When a clip is turned into samples, which trades memory against delay.
enum class Decoding {
    Ahead,       ///< Once, and shared by all who play it: effects.
    WhenPlayed,  ///< Each time it starts, and freed afterwards: voices.
    Streamed,    ///< Bit by bit. Only one such clip plays at a time, and only such clips seek: songs.
};

/// One clip, ready to be played on a device. Dropping it stops it.
class Playback {
public:
    virtual ~Playback() = default;

    /// Resumes after Pause, and otherwise starts from the beginning.
    virtual void Play(bool loop) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    /// Moves a streamed clip that is playing or paused.
    virtual void Seek(double seconds) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool IsPlaying() const = 0;
};

/// Where sound goes. It outlives its playbacks.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<Playback> Open(std::shared_ptr<const AudioClip> clip, Decoding decoding) = 0;
};

}  // namespace engine
