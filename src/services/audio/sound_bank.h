#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

class JX_AudioComponent;

/// The registered sounds of one kind, effects or voices, with what both kinds share: fading, pausing and stopping.
class SoundBank {
public:
    enum class Fade { None, In, Out };

    struct Sound {
        /// Stops the sound or starts its fade-out. False, and nothing done, when it is silent or already fading out.
        bool Stop(bool fadeOut);

        Ref<JX_AudioComponent> audio;
        int sourceId = 0;
        Fade fade = Fade::None;
        bool paused = false;
        bool exempt = false;  // from pausing, stopping all and fading all out
    };

    /// False when the source already has a sound of that name.
    bool Add(Ref<JX_AudioComponent> audio, Ref<Object> source);
    void Remove(Ref<JX_AudioComponent> audio);
    void Clear() { sounds.clear(); }

    /// Null for a sound that is not registered or is gone. Valid until the bank next changes.
    Sound* Find(std::string_view name, Ref<Object> source);
    Sound* Find(Ref<JX_AudioComponent> audio);
    /// The living sounds, in the order of their registration.
    std::vector<Sound>& Living();

    void Pause();
    void Unpause();
    bool IsPaused() const { return isPaused; }
    /// Forgets that the bank is paused, without resuming anything.
    void CancelPause() { isPaused = false; }

    void StopAll();
    void FadeOutAll();
    void SetVolume(float volume);
    /// Moves each fading sound by its step toward `fullVolume` or silence, where it stops.
    void AdvanceFades(float fullVolume, float stepIn, float stepOut);

private:
    std::vector<Sound> sounds;
    bool isPaused = false;
};
