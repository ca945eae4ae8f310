/*
 * Builds an object for a song or a voice from nothing but its clip name. Both public functions
 * share one template, which adds the marker component and the audio component and fills in the
 * latter.
 */
#include "services/audio/sound_object.h"

#include "services/audio/audio_component.h"
#include "services/audio/audio_source_manager.h"
#include "services/audio/song.h"
#include "services/audio/voice.h"

namespace {

template <class Marker>
Ref<JX_AudioComponent> CreateSoundObject(const std::string& clipName, AudioType type) {
    // Checked before anything is created, so a missing clip leaves no useless object behind.
    if (!JX_AudioSourceManager::GetClip(clipName, type)) return nullptr;
    const Ref<Object> object = engine::CreateObject(clipName);
    object->KeepAcrossScenes();
    object->AddComponent<Marker>();
    const Ref<JX_AudioComponent> audio = object->AddComponent<JX_AudioComponent>();
    audio->clipName = clipName;
    audio->audioType = type;
    audio->isLoop = type == AudioType::Song;
    return audio;
}

}  // namespace

Ref<JX_AudioComponent> CreateSongObject(const std::string& clipName) {
    return CreateSoundObject<JX_Song>(clipName, AudioType::Song);
}

Ref<JX_AudioComponent> CreateVoiceObject(const std::string& clipName) {
    return CreateSoundObject<JX_Voice>(clipName, AudioType::Voice);
}
