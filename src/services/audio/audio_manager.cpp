/*
 * Covers what effects, voices and the song have in common: starting volumes, the update of each
 * frame, pausing, resetting and the end of a level. Initialize prepares the handlers and volumes,
 * and UpdateAudio then advances loops, fades and the voice queue. Effects and voices live in the
 * banks Fx and Voice, while the song is handled apart because it may outlast a level.
 */
#include "services/audio/audio_manager.h"

#include <algorithm>

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "services/audio/audio_component.h"

void JX_AudioManager::Describe(engine::Schema<JX_AudioManager>& schema) {
    schema.Extends<JX_Manager>()
        .Field("mute", &JX_AudioManager::mute)
        .Field("initialNumOfHandlers", &JX_AudioManager::initialNumOfHandlers)
        .Field("defaultFxVolume", &JX_AudioManager::defaultFxVolume)
        .Field("defaultSongVolume", &JX_AudioManager::defaultSongVolume)
        .Field("defaultVoicesVolume", &JX_AudioManager::defaultVoicesVolume)
        .Field("fxVolumeModifier", &JX_AudioManager::fxVolumeModifier)
        .Field("songVolumeModifier", &JX_AudioManager::songVolumeModifier)
        .Field("voiceVolumeModifier", &JX_AudioManager::voiceVolumeModifier)
        .Field("minPlayingVoiceFXFactor", &JX_AudioManager::minPlayingVoiceFXFactor)
        .Field("maxTimeToUpdateFades", &JX_AudioManager::maxTimeToUpdateFades)
        .Field("fadeInSongSpeed", &JX_AudioManager::fadeInSongSpeed)
        .Field("fadeOutSongSpeed", &JX_AudioManager::fadeOutSongSpeed)
        .Field("fadeInFxSpeed", &JX_AudioManager::fadeInFxSpeed)
        .Field("fadeOutFxSpeed", &JX_AudioManager::fadeOutFxSpeed)
        .Field("fadeInVoiceSpeed", &JX_AudioManager::fadeInVoiceSpeed)
        .Field("fadeOutVoiceSpeed", &JX_AudioManager::fadeOutVoiceSpeed)
        .On(msg::Reset, &JX_AudioManager::Reset);
}

// Muting only sets the starting volumes to 0; a later call to one of the volume setters makes that
// kind of sound audible again.
void JX_AudioManager::Initialize() {
    JX_Manager::Initialize();
    audioSourceManager.Initialize(Owner(), initialNumOfHandlers);
    fxVolume = mute ? 0 : defaultFxVolume;
    songVolume = mute ? 0 : defaultSongVolume;
    voiceVolume = mute ? 0 : defaultVoicesVolume;
}

// While another level loads, only the song's fade goes on. The effects' volumes come last, so they
// use playingVoiceFXFactor as the voices' steps of this frame left it.
void JX_AudioManager::UpdateAudio() {
    if (!canStartUpdating) return;
    const bool isChangingLevel = JX_GameWorldManager::Instance->IsLoadingAnotherLevel();
    if (!isChangingLevel) UpdateLoops();

    // A long frame takes the fades no further than a short one would, so that no volume jumps; a frame that was
    // skipped altogether would leave a machine that runs slowly without its songs and its lines for good.
    const float seconds = std::min(engine::DeltaTime(), maxTimeToUpdateFades);
    // With the defaults, a frame of 0.5 seconds counts as 0.1, so a song that fades in rises by
    // 0.1 * 0.2 = 0.02.
    UpdateSongFade(seconds);
    if (isChangingLevel) return;
    if (!Voice.IsPaused()) UpdateVoices(seconds);
    UpdateDucking(seconds);
    if (!Fx.IsPaused()) UpdateFxVolumes(seconds);
}

// The song is not stopped here; only its paused flag is cleared.
void JX_AudioManager::Reset() {
    EnablePlayFX();
    StopAllVoiceAndFx();
    Fx.CancelPause();
    Voice.CancelPause();
    songPaused = false;
}

// Sounds are stopped before the banks are cleared, since a cleared bank no longer knows them. Only
// the handlers of effects and voices are taken back, and RemoveOtherSongs spares the current song,
// so it can play on into the next level.
void JX_AudioManager::EndLevel() {
    if (JX_GameWorldManager::Instance->forceNoSoundsBetweenLoads) StopSong();
    StopAllVoiceAndFx();
    Fx.Clear();
    Voice.Clear();
    voicesToFadeOutWhenAnotherIsPlayed.clear();
    RemoveOtherSongs();
    audioSourceManager.ClearAllAssignedClipsOfType(AudioType::Fx);
    audioSourceManager.ClearAllAssignedClipsOfType(AudioType::Voice);
}

void JX_AudioManager::Pause() {
    Fx.Pause();
    Voice.Pause();
    PauseSong();
}

void JX_AudioManager::Unpause() {
    Fx.Unpause();
    Voice.Unpause();
    UnpauseSong(true);
}

// Clearing the loops matters: UpdateLoops would otherwise restart a parked one when its source
// came back on screen. With no voice left, the effects' factor returns to 1.
void JX_AudioManager::StopAllVoiceAndFx() {
    Voice.StopAll();
    playingVoiceFXFactor = 1;
    Fx.StopAll();
    loops.clear();
}

bool JX_AudioManager::MayStartSounds() const {
    return isPlayFxEnabled && !JX_GameWorldManager::Instance->IsLoadingAnotherLevel();
}

// The stored volume is the player's; what sounds is scaled. At 0.5, with a voice factor of 0.5 and
// a modifier of 1, effects play at 0.25.
void JX_AudioManager::SetFXVolume(float volume) {
    fxVolume = std::clamp(volume, 0.f, 1.f);
    Fx.SetVolume(EffectiveFxVolume());
}

void JX_AudioManager::SetVoiceVolume(float volume) {
    voiceVolume = std::clamp(volume, 0.f, 1.f);
    Voice.SetVolume(EffectiveVoiceVolume());
}

void JX_AudioManager::SetSongVolume(float volume) {
    songVolume = std::clamp(volume, 0.f, 1.f);
    // A running fade is left alone: a fade in reads the new target each frame, and a fade out is
    // heading for silence anyway.
    if (Song && songFade == Fade::None) Song->SetVolume(EffectiveSongVolume());
}
