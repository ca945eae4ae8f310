#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/manager.h"
#include "services/audio/audio_source_manager.h"
#include "services/audio/sound_bank.h"

class JX_AudioComponent;

/// Plays the game's sound: one song, a queue of voices that turn the effects down while they speak, and the effects of
/// the level's objects. A sound is known by its clip's name together with the object that it comes from.
class JX_AudioManager : public JX_Manager {
public:
    static inline Ref<JX_AudioManager> Instance;

    static void Describe(engine::Schema<JX_AudioManager>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;

    void InitializeLevelFx();
    void InitializeLevelVoices();
    void UpdateAudio();
    void Reset();
    void EndLevel();
    void Pause();
    void Unpause();
    void StopAllVoiceAndFx();

    // Effects.

    void AddGameObjectFx(Ref<Object> object);
    void RemoveGameObjectFx(Ref<Object> object);
    /// True when the effect plays. Off screen it does not, but a loop then starts once its source is on screen.
    bool PlayFx(std::string_view fxName, Ref<Object> source, bool ignorePosition = false, bool fadeIn = false);
    void StopFx(std::string_view fxName, Ref<Object> source, bool fadeOut = false);
    /// Also true for a loop that waits off screen.
    bool IsFxPlaying(std::string_view fxName, Ref<Object> source);
    void PreventFxFromPausing(std::string_view fxName, Ref<Object> source);
    void FadeOutAllFxSounds() { Fx.FadeOutAll(); }
    void EnablePlayFX() { isPlayFxEnabled = true; }
    void DisablePlayFX() { isPlayFxEnabled = false; }
    bool IsPlayFXEnabled() const { return isPlayFxEnabled; }
    void PlayRandomSound(int randomSize);

    // Voices.

    void AddGameObjectVoice(Ref<Object> object);
    void RemoveGameObjectVoice(Ref<Object> object);
    /// Queues the voice or, with `ignoreVoiceList`, plays it at once.
    void PlayVoice(std::string_view voiceName, Ref<Object> source, bool ignoreVoiceList = false);
    void StopVoice(std::string_view voiceName, Ref<Object> source, bool fadeOut = false);
    void FadeOutWhenAnotherVoiceIsPlayed(std::string_view voiceName, Ref<Object> source);
    /// Makes the voices that were marked to yield do so.
    void AboutToPlayAVoice();
    /// Whether the queue is speaking.
    bool IsVoicePlaying() const;
    bool IsVoicePlaying(std::string_view voiceName, Ref<Object> source);
    bool IsVoiceInQueue(std::string_view voiceName, Ref<Object> source);
    void PreventVoiceFromPausing(std::string_view voiceName, Ref<Object> source);
    void FadeOutAllVoiceSounds() { Voice.FadeOutAll(); }

    // Songs. Each has an old arrangement and a new one, whose name ends in "HD".

    /// Fades the song in, unless it is the current one. An empty name asks for silence.
    void PlaySong(std::string_view songName);
    /// Takes the name of one arrangement.
    void PreloadSong(const std::string& name);
    void SetNewSongs(bool newSongs);
    bool OldSongs() const { return !mNewSongs; }
    /// The name that PlaySong was given.
    const std::string& GetSongName() const { return currentSongName; }
    void FadeInSong();
    /// The song pauses once it is silent.
    void FadeOutSong();
    void RestartSong();
    void PlayCurrentSong();
    void StopSong();
    void PauseSong();
    void UnpauseSong(bool fadeIn);
    void SetSongPosition(float seconds);
    bool IsSongPaused() const { return songPaused; }

    // The player's three volumes, from 0 to 1.

    void SetFXVolume(float volume);
    void SetSongVolume(float volume);
    void SetVoiceVolume(float volume);
    float GetFXVolume() const { return fxVolume; }
    float GetSongVolume() const { return songVolume; }
    float GetVoiceVolume() const { return voiceVolume; }

private:
    using Fade = SoundBank::Fade;
    using Sound = SoundBank::Sound;

    /// A looping effect that sounds only while its source is on screen.
    struct Loop {
        Ref<JX_AudioComponent> audio;
        Ref<Object> source;
        bool fadeIn = false;
        bool parked = false;
    };

    float EffectiveFxVolume() const { return fxVolume * playingVoiceFXFactor * fxVolumeModifier; }
    float EffectiveSongVolume() const { return songVolume * songVolumeModifier; }
    float EffectiveVoiceVolume() const { return voiceVolume * voiceVolumeModifier; }
    bool MayStartSounds() const;

    void AddFx(Ref<JX_AudioComponent> audio);
    void StartFx(Sound& sound, bool fadeIn);
    Loop* FindLoop(Ref<JX_AudioComponent> audio);
    void UpdateLoops();
    void UpdateFxVolumes(float seconds);

    void AddVoice(Ref<JX_AudioComponent> audio);
    void StartVoice(JX_AudioComponent& voice) const;
    bool IsQueued(Ref<JX_AudioComponent> audio) const;
    void UpdateVoices(float seconds);
    void UpdateDucking(float seconds);

    void StartSong();
    void FadeSongFrom(float volume, Fade fade);
    void UpdateSongFade(float seconds);
    void RemoveOtherSongs();

    bool mute = false;
    int initialNumOfHandlers = 75;
    float defaultFxVolume = 0.5f;
    float defaultSongVolume = 0.5f;
    float defaultVoicesVolume = 0.5f;
    float fxVolumeModifier = 1;
    float songVolumeModifier = 0.7f;
    float voiceVolumeModifier = 0.7f;
    float minPlayingVoiceFXFactor = 0.5f;
    float maxTimeToUpdateFades = 0.1f;  // seconds; the most of a frame that the fades take, so none jumps
    // Volume per second.
    float fadeInSongSpeed = 0.2f;
    float fadeOutSongSpeed = 0.3f;
    float fadeInFxSpeed = 0.1f;
    float fadeOutFxSpeed = 0.1f;
    float fadeInVoiceSpeed = 0.1f;
    float fadeOutVoiceSpeed = 0.1f;

    JX_AudioSourceManager audioSourceManager;
    float fxVolume = 0;
    float songVolume = 0;
    float voiceVolume = 0;
    float playingVoiceFXFactor = 1;
    bool isPlayFxEnabled = true;

    SoundBank Fx;
    std::vector<Loop> loops;

    SoundBank Voice;
    std::vector<Ref<JX_AudioComponent>> voicePlayList;
    std::vector<Ref<JX_AudioComponent>> voicesToFadeOutWhenAnotherIsPlayed;
    Ref<JX_AudioComponent> currentVoice;

    std::string currentSongName;
    Ref<JX_AudioComponent> Song;
    std::map<std::string, Ref<JX_AudioComponent>> loadedSongs;
    Fade songFade = Fade::None;
    float fadingSongVolume = 0;
    bool songPaused = false;
    bool mNewSongs = true;
};
