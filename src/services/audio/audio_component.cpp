/*
 * Passes playback calls on to the handler lent to the component. Without a handler, commands are
 * dropped and the queries answer 0 or false.
 */
#include "services/audio/audio_component.h"

#include "services/audio/audio_source_handler.h"

void JX_AudioComponent::Describe(engine::Schema<JX_AudioComponent>& schema) {
    schema.Required("clipName", &JX_AudioComponent::clipName)
        .Field("isLoop", &JX_AudioComponent::isLoop)
        .Field("audioType", &JX_AudioComponent::audioType);
}

void JX_AudioComponent::ReleaseHandler() {
    if (mHandler) mHandler->ClearAudioComponent();
}

void JX_AudioComponent::Play() {
    if (mHandler) mHandler->Play();
}

void JX_AudioComponent::Pause() {
    if (mHandler) mHandler->Pause();
}

void JX_AudioComponent::Stop() {
    if (mHandler) mHandler->Stop();
}

void JX_AudioComponent::SetPosition(float seconds) {
    if (mHandler) mHandler->SetPosition(seconds);
}

// The volume is not remembered here, so one set before a handler arrives is lost.
void JX_AudioComponent::SetVolume(float volume) {
    if (mHandler) mHandler->SetVolume(volume);
}

// A result of 0 can mean silence or no handler; HasHandler tells them apart.
float JX_AudioComponent::GetVolume() const {
    return mHandler ? mHandler->GetVolume() : 0;
}

bool JX_AudioComponent::IsPlaying() const {
    return mHandler && mHandler->IsPlaying();
}
