/*
 * Keeps registered sounds together with their fade, pause and exemption state, and applies bulk
 * operations to them. These go through Living(), which first erases entries whose component is
 * gone and so invalidates pointers from Find(). Stopping with a fade only sets a mark:
 * AdvanceFades has to be called repeatedly to move the volume and finally stop the sound.
 */
#include "services/audio/sound_bank.h"

#include "services/audio/audio_component.h"

bool SoundBank::Sound::Stop(bool fadeOut) {
    if (!audio->IsPlaying() || fade == Fade::Out) return false;
    fade = fadeOut ? Fade::Out : Fade::None;
    if (!fadeOut) audio->Stop();
    return true;
}

bool SoundBank::Add(Ref<JX_AudioComponent> audio, Ref<Object> source) {
    if (!source || Find(audio->clipName, source)) return false;
    sounds.push_back({.audio = audio, .sourceId = source->InstanceId()});
    return true;
}

void SoundBank::Remove(Ref<JX_AudioComponent> audio) {
    // Only a component that was registered here gives its handler back.
    if (std::erase_if(sounds, [&](const Sound& sound) { return sound.audio == audio; }) > 0) audio->ReleaseHandler();
}

SoundBank::Sound* SoundBank::Find(std::string_view name, Ref<Object> source) {
    if (!source) return nullptr;
    const int sourceId = source->InstanceId();
    const auto found = std::ranges::find_if(sounds, [&](const Sound& sound) {
        // Entries of vanished components stay until Living() runs, so the reference is tested
        // before its name is read.
        return sound.sourceId == sourceId && sound.audio && sound.audio->clipName == name;
    });
    return found == sounds.end() ? nullptr : &*found;
}

SoundBank::Sound* SoundBank::Find(Ref<JX_AudioComponent> audio) {
    const auto found = std::ranges::find_if(sounds, [&](const Sound& sound) { return sound.audio == audio; });
    // A null argument could match the entry of a vanished component, hence the test of audio
    // itself.
    return audio && found != sounds.end() ? &*found : nullptr;
}

std::vector<SoundBank::Sound>& SoundBank::Living() {
    std::erase_if(sounds, [](const Sound& sound) { return !sound.audio; });
    return sounds;
}

void SoundBank::Pause() {
    isPaused = true;
    for (Sound& sound : Living()) {
        if (sound.exempt || !sound.audio->IsPlaying()) continue;
        sound.audio->Pause();
        // Marks just the sounds that were playing, so that Unpause does not start silent ones.
        sound.paused = true;
    }
}

void SoundBank::Unpause() {
    isPaused = false;
    for (Sound& sound : Living()) {
        if (std::exchange(sound.paused, false)) sound.audio->Play();
    }
}

void SoundBank::StopAll() {
    for (Sound& sound : Living()) {
        sound.fade = Fade::None;
        // Without this, a later Unpause would revive a sound that was stopped while paused.
        sound.paused = false;
        if (sound.exempt) continue;
        sound.audio->SetVolume(0);
        sound.audio->Stop();
    }
}

void SoundBank::FadeOutAll() {
    for (Sound& sound : Living()) {
        if (!sound.exempt) sound.Stop(true);
    }
}

void SoundBank::SetVolume(float volume) {
    for (const Sound& sound : Living()) sound.audio->SetVolume(volume);
}

void SoundBank::AdvanceFades(float fullVolume, float stepIn, float stepOut) {
    for (Sound& sound : Living()) {
        if (sound.fade == Fade::In) {
            const float volume = sound.audio->GetVolume() + stepIn;
            // At volume 0.75 with a step of 0.1 and a full volume of 0.8, the sum 0.85 is capped
            // to 0.8 and ends the fade.
            sound.audio->SetVolume(std::min(volume, fullVolume));
            if (volume >= fullVolume) sound.fade = Fade::None;
        } else if (sound.fade == Fade::Out) {
            const float volume = sound.audio->GetVolume() - stepOut;
            sound.audio->SetVolume(volume);
            if (volume > 0) continue;
            sound.audio->Stop();
            sound.fade = Fade::None;
        }
    }
}
