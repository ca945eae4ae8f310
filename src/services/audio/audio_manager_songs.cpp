/*
 * Plays one song at a time, in one of two arrangements, and fades it. PlaySong and SetNewSongs
 * both lead to StartSong, which finds or creates the component, gets it a handler and fades it in.
 * UpdateSongFade then carries the fade on each frame, using songFade for the direction and
 * fadingSongVolume for the level reached.
 */
#include "services/audio/audio_component.h"
#include "services/audio/audio_manager.h"
#include "services/audio/sound_object.h"

namespace {

std::string ArrangementName(const std::string& songName, bool isNew) {
    return isNew ? songName + "HD" : songName;
}

}  // namespace

// Asking again for the current song does not restart it but cancels a fade out, which would
// otherwise end in a pause. A missing Song makes the same name try again.
void JX_AudioManager::PlaySong(std::string_view songName) {
    if (songName != currentSongName || !Song) {
        currentSongName = songName;
        StartSong();
    }
    if (songFade == Fade::Out) songFade = Fade::None;
}

void JX_AudioManager::SetNewSongs(bool newSongs) {
    if (std::exchange(mNewSongs, newSongs) != newSongs) StartSong();
}

// The old song has to stop while Song still points to it. The handler is assigned before
// RestartSong, because a component without one ignores Play.
void JX_AudioManager::StartSong() {
    StopSong();
    Song = nullptr;
    if (currentSongName.empty()) return;

    const std::string name = ArrangementName(currentSongName, mNewSongs);
    PreloadSong(name);
    // The other arrangement is loaded too, so that SetNewSongs finds it ready.
    PreloadSong(ArrangementName(currentSongName, !mNewSongs));
    Song = loadedSongs[name];
    if (!Song) return;
    audioSourceManager.AssignAudioSourceHandler(Song);
    RestartSong();
}

// If creation gives nothing, the entry stays null and the next call tries again.
void JX_AudioManager::PreloadSong(const std::string& name) {
    Ref<JX_AudioComponent>& song = loadedSongs[name];
    if (!song) song = CreateSongObject("Song" + name);
}

// For a current song "Cave", both "Cave" and "CaveHD" stay; the objects of all others are
// destroyed along with their entries.
void JX_AudioManager::RemoveOtherSongs() {
    std::erase_if(loadedSongs, [&](const auto& entry) {
        const auto& [name, song] = entry;
        if (name == ArrangementName(currentSongName, false) || name == ArrangementName(currentSongName, true))
            return false;
        if (song) engine::DestroyImmediate(song->Owner());
        return true;
    });
}

// A song that is playing fades on from its present volume, and a silent one from 0. The volume is
// set before Play, so the song does not start loud.
void JX_AudioManager::FadeInSong() {
    if (!Song) return;
    FadeSongFrom(Song->IsPlaying() ? Song->GetVolume() : 0, Fade::In);
    if (!Song->IsPlaying()) Song->Play();
}

void JX_AudioManager::FadeOutSong() {
    if (Song && songFade != Fade::Out) FadeSongFrom(Song->GetVolume(), Fade::Out);
}

// Needs a Song; the callers check for it.
void JX_AudioManager::FadeSongFrom(float volume, Fade fade) {
    Song->SetVolume(volume);
    fadingSongVolume = volume;
    songFade = fade;
}

void JX_AudioManager::RestartSong() {
    StopSong();
    FadeInSong();
}

void JX_AudioManager::PlayCurrentSong() {
    if (!Song || Song->IsPlaying()) return;
    Song->SetVolume(EffectiveSongVolume());
    Song->Play();
}

// The fade ends even when there is no Song, so that none carries over to the next.
void JX_AudioManager::StopSong() {
    const bool wasFadingOut = std::exchange(songFade, Fade::None) == Fade::Out;
    if (!Song) return;
    Song->Stop();
    if (wasFadingOut) Song->SetVolume(0);
}

void JX_AudioManager::PauseSong() {
    songPaused = true;
    if (Song) Song->Pause();
}

void JX_AudioManager::UnpauseSong(bool fadeIn) {
    songPaused = false;
    if (!Song) return;
    if (fadeIn) FadeSongFrom(0, Fade::In);
    if (!Song->IsPlaying()) Song->Play();
}

void JX_AudioManager::SetSongPosition(float seconds) {
    if (Song) Song->SetPosition(seconds);
}

// The target is read each frame, so a change of volume takes effect during a fade in. With the
// defaults it is 0.5 * 0.7 = 0.35, reached from 0 in 1.75 seconds. A fade out advances only while
// the song plays, so a pause holds it where it was.
void JX_AudioManager::UpdateSongFade(float seconds) {
    if (!Song) return;
    if (songFade == Fade::In) {
        fadingSongVolume += seconds * fadeInSongSpeed;
        Song->SetVolume(std::min(fadingSongVolume, EffectiveSongVolume()));
        if (fadingSongVolume >= EffectiveSongVolume()) songFade = Fade::None;
    } else if (songFade == Fade::Out && Song->IsPlaying()) {
        fadingSongVolume -= seconds * fadeOutSongSpeed;
        Song->SetVolume(fadingSongVolume);
        if (fadingSongVolume > 0) return;
        Song->Pause();
        songFade = Fade::None;
    }
}
