#pragma once

#include <memory>

#include "engine/engine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class JX_AudioComponent;

/// One pooled audio source, lent to one audio component at a time.
class JX_AudioSourceHandler : public engine::Component {
public:
    static void Describe(engine::Schema<JX_AudioSourceHandler>& schema);

    void SetAudioComponent(Ref<JX_AudioComponent> component, std::shared_ptr<engine::AudioClip> clip);
    /// Silences the source and frees the handler. Its component no longer refers to it.
    void ClearAudioComponent();
    Ref<JX_AudioComponent> GetAudioComponent() const { return mAudioComponent; }
    bool IsEmpty() const { return !mAudioComponent; }

    void Play();
    void Pause();
    void Stop();
    void SetPosition(float seconds);
    bool IsPlaying() const;
    float GetVolume() const;
    void SetVolume(float volume);

private:
    Ref<engine::AudioSource> mAudioSource;
    Ref<JX_AudioComponent> mAudioComponent;
};
