/*
 * Couples one engine audio source with the component that borrows it, and keeps the references on
 * both sides in step. SetAudioComponent supplies the clip and the loop setting, so it comes before
 * playback. Playback calls go straight to the source, while volume calls first ask the world
 * manager whether volumes are fixed.
 */
#include "services/audio/audio_source_handler.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/world/game_world_manager.h"
#include "services/audio/audio_component.h"

namespace {

bool VolumesAreFixed() {
    return JX_GameWorldManager::Instance && JX_GameWorldManager::Instance->disableSoundVolumeModifications;
}

engine::Decoding DecodingOf(AudioType type) {
    switch (type) {
        case AudioType::Song: return engine::Decoding::Streamed;
        case AudioType::Voice: return engine::Decoding::WhenPlayed;
        case AudioType::Fx: break;
    }
    return engine::Decoding::Ahead;
}

}  // namespace

void JX_AudioSourceHandler::Describe(engine::Schema<JX_AudioSourceHandler>& schema) {
    schema.Required("mAudioSource", &JX_AudioSourceHandler::mAudioSource);
}

void JX_AudioSourceHandler::SetAudioComponent(Ref<JX_AudioComponent> component,
                                              std::shared_ptr<engine::AudioClip> clip) {
    // Unlinks the previous borrower first, or it would go on steering a source that now plays
    // another's clip.
    ClearAudioComponent();
    mAudioComponent = component;
    component->SetHandler(this);
    mAudioSource->SetClip(std::move(clip), DecodingOf(component->audioType));
    mAudioSource->SetLoop(component->isLoop);
}

void JX_AudioSourceHandler::ClearAudioComponent() {
    // The component is told while it can still be reached through mAudioComponent.
    if (mAudioComponent) mAudioComponent->SetHandler(nullptr);
    mAudioComponent = nullptr;
    mAudioSource->SetClip(nullptr);
    SetVolume(0);
}

void JX_AudioSourceHandler::Play() {
    mAudioSource->Play();
}

void JX_AudioSourceHandler::Pause() {
    mAudioSource->Pause();
}

void JX_AudioSourceHandler::Stop() {
    mAudioSource->Stop();
}

void JX_AudioSourceHandler::SetPosition(float seconds) {
    mAudioSource->Seek(seconds);
}

bool JX_AudioSourceHandler::IsPlaying() const {
    return mAudioSource->IsPlaying();
}

float JX_AudioSourceHandler::GetVolume() const {
    // While volumes are fixed, reads report 1 whatever the source holds, and SetVolume drops its
    // writes.
    return VolumesAreFixed() ? 1 : mAudioSource->Volume();
}

void JX_AudioSourceHandler::SetVolume(float volume) {
    if (!VolumesAreFixed()) mAudioSource->SetVolume(volume);
}
