/*
 * Stores a pressed choice of songs in the profile and passes it to the audio manager; the look is
 * then derived from the profile, so both buttons can agree on which is lit.
 */
#include "menus/settings/hud_button_songs.h"

#include "menus/buttons/new_content.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/profile_manager.h"

void JX_HudButtonSongs::Describe(engine::Schema<JX_HudButtonSongs>& schema) {
    schema.Extends<JX_HudButton>()
        .Field("UnviewedEvent", &JX_HudButtonSongs::UnviewedEvent)
        .Required("SelectedTouchedMesh", &JX_HudButtonSongs::SelectedTouchedMesh);
}

void JX_HudButtonSongs::OnAddedToHudManager() {
    JX_HudButton::OnAddedToHudManager();
    // Only the button for the old songs can wear the badge, while its event is unviewed.
    ShowBadge(Owner(), !ChoosesNewSongs() && JX_ProfileManager::Instance->UnviewedSettingsHappened(UnviewedEvent));
}

void JX_HudButtonSongs::OnRemovedFromHudManager() {
    JX_HudButton::OnRemovedFromHudManager();
    ShowBadge(Owner(), false);
}

void JX_HudButtonSongs::ApplyHudElementEffects() {
    if (isElementPressDown()) SetSongs();
    JX_HudButton::ApplyHudElementEffects();
}

void JX_HudButtonSongs::SetTouched(bool touched) {
    isTouched = touched;
    // The touch is not consulted: with new songs off, the old songs' button compares false with
    // false and gets the lit mesh.
    const HudMesh& look =
        JX_ProfileManager::Instance->GetNewSongs() == ChoosesNewSongs() ? SelectedTouchedMesh : normalMesh;
    if (look != GetMesh()) ChangeMesh(look);
}

void JX_HudButtonSongs::SetSongs() {
    JX_ProfileManager::Instance->RemoveUnviewedSettings(UnviewedEvent);
    ShowBadge(Owner(), false);
    JX_ProfileManager::Instance->SetNewSongs(ChoosesNewSongs());
    JX_AudioManager::Instance->SetNewSongs(ChoosesNewSongs());
}
