/*
 * Registers voices, queues them and plays the queue one at a time. The bank Voice holds the fade
 * state of each, voicePlayList those that wait, and voicesToFadeOutWhenAnotherIsPlayed those that
 * give way to the next request. UpdateVoices moves the front of the queue into currentVoice once
 * that one is silent, then advances the fades. UpdateDucking reads the same playing state to lower
 * playingVoiceFXFactor while a voice is heard.
 */
#include "services/audio/audio_component.h"
#include "services/audio/audio_manager.h"
#include "services/audio/voice.h"

void JX_AudioManager::InitializeLevelVoices() {
    Voice.Clear();
    voicePlayList.clear();
    voicesToFadeOutWhenAnotherIsPlayed.clear();
    for (const Ref<JX_AudioComponent> audio : engine::FindComponents<JX_AudioComponent>()) AddVoice(audio);
}

void JX_AudioManager::AddGameObjectVoice(Ref<Object> object) {
    for (const Ref<JX_AudioComponent> audio : object->GetComponents<JX_AudioComponent>()) AddVoice(audio);
}

void JX_AudioManager::RemoveGameObjectVoice(Ref<Object> object) {
    for (const Ref<JX_AudioComponent> audio : object->GetComponents<JX_AudioComponent>()) {
        Voice.Remove(audio);
        std::erase(voicePlayList, audio);
        std::erase(voicesToFadeOutWhenAnotherIsPlayed, audio);
    }
}

void JX_AudioManager::AddVoice(Ref<JX_AudioComponent> audio) {
    // A second voice of the same name on one owner is refused by Voice.Add and so gets no handler.
    if (audio->GetComponent<JX_Voice>() && Voice.Add(audio, audio->Owner())) {
        audioSourceManager.AssignAudioSourceHandler(audio);
    }
}

void JX_AudioManager::PlayVoice(std::string_view voiceName, Ref<Object> source, bool ignoreVoiceList) {
    Sound* sound = MayStartSounds() ? Voice.Find(voiceName, source) : nullptr;
    if (!sound) return;
    // A voice caught while fading out climbs again from its present volume. It is still playing,
    // so the check below returns without restarting it.
    if (sound->fade == Fade::Out) sound->fade = Fade::In;
    AboutToPlayAVoice();

    if (sound->audio->IsPlaying()) return;
    // A voice started past the queue does not become currentVoice, so the queue does not wait for
    // it.
    if (ignoreVoiceList) {
        StartVoice(*sound->audio);
    } else if (!IsQueued(sound->audio)) {
        voicePlayList.push_back(sound->audio);
    }
}

void JX_AudioManager::StartVoice(JX_AudioComponent& voice) const {
    // Set before each start, because a finished fade-out or a freshly cleared handler leaves the
    // volume at silence.
    voice.SetVolume(EffectiveVoiceVolume());
    voice.Play();
}

void JX_AudioManager::StopVoice(std::string_view voiceName, Ref<Object> source, bool fadeOut) {
    if (Sound* sound = Voice.Find(voiceName, source)) {
        // Stop() is true for a voice that was playing, which then no longer has to give way.
        // Otherwise the voice may still be waiting, and leaves the queue.
        std::erase(sound->Stop(fadeOut) ? voicesToFadeOutWhenAnotherIsPlayed : voicePlayList, sound->audio);
    }
}

void JX_AudioManager::FadeOutWhenAnotherVoiceIsPlayed(std::string_view voiceName, Ref<Object> source) {
    const Sound* sound = Voice.Find(voiceName, source);
    if (!sound || sound->fade == Fade::Out || !(sound->audio->IsPlaying() || IsQueued(sound->audio))) return;
    std::erase(voicesToFadeOutWhenAnotherIsPlayed, sound->audio);
    voicesToFadeOutWhenAnotherIsPlayed.push_back(sound->audio);
}

void JX_AudioManager::AboutToPlayAVoice() {
    for (const Ref<JX_AudioComponent> audio : voicesToFadeOutWhenAnotherIsPlayed) {
        Sound* sound = Voice.Find(audio);
        // A playing voice starts to fade here. One that only waits, or has left the bank, is
        // dropped from the queue instead.
        if (!sound || !sound->Stop(true)) std::erase(voicePlayList, audio);
    }
    voicesToFadeOutWhenAnotherIsPlayed.clear();
}

bool JX_AudioManager::IsVoicePlaying() const {
    return currentVoice && currentVoice->IsPlaying() && !Voice.IsPaused();
}

bool JX_AudioManager::IsVoicePlaying(std::string_view voiceName, Ref<Object> source) {
    const Sound* sound = Voice.Find(voiceName, source);
    return sound && sound->audio->IsPlaying();
}

bool JX_AudioManager::IsVoiceInQueue(std::string_view voiceName, Ref<Object> source) {
    const Sound* sound = Voice.Find(voiceName, source);
    return sound && IsQueued(sound->audio);
}

bool JX_AudioManager::IsQueued(Ref<JX_AudioComponent> audio) const {
    return std::find(voicePlayList.begin(), voicePlayList.end(), audio) != voicePlayList.end();
}

void JX_AudioManager::PreventVoiceFromPausing(std::string_view voiceName, Ref<Object> source) {
    if (Sound* sound = Voice.Find(voiceName, source)) sound->exempt = true;
}

void JX_AudioManager::UpdateVoices(float seconds) {
    // An entry that is gone or stays silent after its start does not hold up the queue: the loop
    // takes the next one in the same update.
    while (!IsVoicePlaying() && !voicePlayList.empty()) {
        currentVoice = voicePlayList.front();
        voicePlayList.erase(voicePlayList.begin());
        if (currentVoice) StartVoice(*currentVoice);
    }
    Voice.AdvanceFades(EffectiveVoiceVolume(), seconds * fadeInVoiceSpeed, seconds * fadeOutVoiceSpeed);
}

void JX_AudioManager::UpdateDucking(float seconds) {
    // With a fade-out speed of 2, an update of 0.1 seconds lowers the factor by 0.2, say from 1 to
    // 0.8. The clamp stops it at the minimum and at 1.
    const float change = seconds * (IsVoicePlaying() ? -fadeOutVoiceSpeed : fadeInVoiceSpeed);
    playingVoiceFXFactor = std::clamp(playingVoiceFXFactor + change, minPlayingVoiceFXFactor, 1.f);
}
