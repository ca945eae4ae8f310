/*
 * Hands a component's calls on to the playback that the current world's audio device opened for
 * its clip. Volume and loop are kept here, so they outlast a change of clip: a new playback gets
 * the volume at once and the loop flag at Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/data/registry.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip, Decoding decoding) {
    playback = clip ? World::Current().GetServices().audio->Open(std::move(clip), decoding) : nullptr;
    if (playback) playback->SetVolume(volume);
}

void AudioSource::SetVolume(float value) {
    // A volume that is not a number would reach the mixer as an arbitrary level.
    value = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
    // Compared after clamping, so asking for 3 at full volume does not reach the device.
    if (value == volume) return;
    volume = value;
    if (playback) playback->SetVolume(volume);
}

void AudioSource::Play() {
    if (playback) playback->Play(loop);
}

void AudioSource::Pause() {
    if (playback) playback->Pause();
}

void AudioSource::Stop() {
    if (playback) playback->Stop();
}

void AudioSource::Seek(float seconds) {
    if (playback) playback->Seek(seconds);
}

void RegisterAudioComponents(Registry& registry) {
    registry.Add<AudioSource>();
}

}  // namespace engine
