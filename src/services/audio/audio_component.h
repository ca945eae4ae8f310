#pragma once

#include <string>

#include "engine/engine.h"
#include "services/audio/audio_type.h"

class JX_AudioSourceHandler;

/// Says that its object has a sound. It plays through a handler that the audio manager lends it, and without one it
/// does nothing.
class JX_AudioComponent : public engine::Component {
public:
    static void Describe(engine::Schema<JX_AudioComponent>& schema);

    void OnDestroy() override { ReleaseHandler(); }

    void SetHandler(Ref<JX_AudioSourceHandler> handler) { mHandler = handler; }
    bool HasHandler() const { return static_cast<bool>(mHandler); }
    void ReleaseHandler();

    void Play();
    void Pause();
    void Stop();
    void SetPosition(float seconds);
    bool IsPlaying() const;
    float GetVolume() const;
    void SetVolume(float volume);

    std::string clipName;
    bool isLoop = false;
    AudioType audioType = AudioType::Fx;

private:
    Ref<JX_AudioSourceHandler> mHandler;
};
