/*
 * Ties three sliding bars to the song, effect and voice volumes, and plays samples while a bar is
 * held. The shared base loads the volume, starts the samples and stops them; each derived bar
 * supplies only the reading and writing of its own volume. The bars consult one another through
 * their static instances, so samples outlast a release while another bar is held.
 */
#include "hud/settings/hud_volume_bars.h"

#include "services/audio/audio_component.h"
#include "services/audio/audio_manager.h"
#include "services/text/text.h"
#include "services/text/text_manager.h"

namespace {

constexpr std::string_view kSampleEffect = "Zezo_Paint";

/// None in a language that has no recordings.
Ref<JX_AudioComponent> SampleVoice() {
    const auto line = JX_TextManager::Instance->GetText("Menu", "voice");
    return line ? line->GetVoice() : nullptr;
}

// A bar that was never created, or is not in the HUD, counts as not held.
bool IsHeld(Ref<JX_HudElement> bar) {
    return bar && bar->isAddedToHudManager && bar->isElementActivated();
}

bool IsAnyVolumeBarHeld() {
    return IsHeld(JX_HudSlidingBarMusic::Instance) || IsHeld(JX_HudSlidingBarSFX::Instance) ||
           IsHeld(JX_HudSlidingBarVoice::Instance);
}

}  // namespace

void HudVolumeBar::OnAddedToHudManager() {
    // Read through the derived class before the base call, so the bar starts from the volume in
    // force.
    currentSlidingBarValue = Volume();
    JX_HudSlidingBar::OnAddedToHudManager();
}

void HudVolumeBar::OnRemovedFromHudManager() {
    // Removal ends the per-frame check that would otherwise stop the samples, so they are stopped
    // here.
    StopSamples();
    JX_HudSlidingBar::OnRemovedFromHudManager();
}

void HudVolumeBar::Reset() {
    JX_HudSlidingBar::Reset();
    StopSamples();
}

void HudVolumeBar::ApplyHudElementEffects() {
    if (isElementActivated()) {
        PlaySamples();
    } else if (!IsAnyVolumeBarHeld()) {
        StopSamples();
    }
    JX_HudSlidingBar::ApplyHudElementEffects();
}

void HudVolumeBar::PlaySamples() {
    JX_AudioManager& audio = *JX_AudioManager::Instance;
    isPlayingSamples = true;
    // The effect is started for two owners, the bar and its first child, so the bar must have a
    // child. StopSamples has to name the same two owners.
    audio.PlayFx(kSampleEffect, Owner(), /*ignorePosition=*/true);
    audio.PlayFx(kSampleEffect, Owner().Child(0), /*ignorePosition=*/true);
    if (audio.IsSongPaused()) audio.PlayCurrentSong();
    if (const auto voice = SampleVoice()) audio.PlayVoice(voice->clipName, voice->Owner(), /*ignoreVoiceList=*/true);
}

void HudVolumeBar::StopSamples() {
    // Only a bar that started samples goes on to stop them. The exchange clears the flag in the
    // same step, so repeated calls from Reset, removal and the update do nothing further.
    if (!std::exchange(isPlayingSamples, false)) return;
    JX_AudioManager& audio = *JX_AudioManager::Instance;
    audio.StopFx(kSampleEffect, Owner());
    audio.StopFx(kSampleEffect, Owner().Child(0));
    if (audio.IsSongPaused()) audio.PauseSong();
    if (const auto voice = SampleVoice()) audio.StopVoice(voice->clipName, voice->Owner());
}

float JX_HudSlidingBarMusic::Volume() const {
    return JX_AudioManager::Instance->GetSongVolume();
}

void JX_HudSlidingBarMusic::OnUpdateSlidingBarValue(float value) {
    JX_AudioManager::Instance->SetSongVolume(value);
}

float JX_HudSlidingBarSFX::Volume() const {
    return JX_AudioManager::Instance->GetFXVolume();
}

void JX_HudSlidingBarSFX::OnUpdateSlidingBarValue(float value) {
    JX_AudioManager::Instance->SetFXVolume(value);
}

float JX_HudSlidingBarVoice::Volume() const {
    return JX_AudioManager::Instance->GetVoiceVolume();
}

void JX_HudSlidingBarVoice::OnUpdateSlidingBarValue(float value) {
    JX_AudioManager::Instance->SetVoiceVolume(value);
}
