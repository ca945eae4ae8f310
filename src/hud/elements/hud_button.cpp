/*
 * Chooses a button's mesh from two flags, touched and selected, of which touched wins.
 * ApplyHudElementEffects passes the frame's press state to SetTouched, and focus changes arrive
 * through SetSelected. The mesh is replaced only when a flag changes, so both setters can be
 * called every frame.
 */
#include "hud/elements/hud_button.h"

#include "hud/elements/hud_label.h"
#include "services/audio/audio_manager.h"

namespace {
constexpr int kKeyClickId = 2;
}

void JX_HudButton::Describe(engine::Schema<JX_HudButton>& schema) {
    schema.Extends<JX_HudElementTextured>()
        .Field("normalMesh", &JX_HudButton::normalMesh)
        .Field("touchedMesh", &JX_HudButton::touchedMesh)
        .Field("selectedMesh", &JX_HudButton::selectedMesh)
        .Field("mLeftIntroElement", &JX_HudButton::mLeftIntroElement)
        .Field("mRightIntroElement", &JX_HudButton::mRightIntroElement);
}

void JX_HudButton::Initialize() {
    soundOnPressed = hud::PressSoundOf(Owner());
    // The mesh has to be in place first, because the base class measures it in Initialize.
    SetInitialMeshAndDimensions();
    JX_HudElementTextured::Initialize();
}

void JX_HudButton::SetInitialMeshAndDimensions() {
    if (normalMesh || touchedMesh) {
        SetMesh(normalMesh ? normalMesh : touchedMesh);
    } else {
        SetDrawn(false);
    }
}

void JX_HudButton::Reset() {
    JX_HudElementTextured::Reset();
    // Releasing before the flag is cleared restores the look of a button that left the HUD while it was held.
    isSelected = false;
    SetTouched(false);
    SetSelected(false);
    // An override of SetTouched need not clear the flag, so it is cleared here as well.
    isTouched = false;
}

void JX_HudButton::ApplyHudElementEffects() {
    SetTouched(isElementActivated());
    if (isElementPressDown()) PlaySound();
}

void JX_HudButton::SetTouched(bool touched) {
    ShowTouched(touched);
}

void JX_HudButton::ShowTouched(bool touched) {
    // Letting go of a focused button returns it to selectedMesh, not to normalMesh.
    if (touched != isTouched) ChangeMesh(touched ? touchedMesh : isSelected ? selectedMesh : normalMesh);
    isTouched = touched;
}

void JX_HudButton::SetSelected(bool selected) {
    // While the button is held only the flag is stored, and ShowTouched picks the matching mesh on
    // release.
    if (!isTouched && selected != isSelected) ChangeMesh(selected ? selectedMesh : normalMesh);
    isSelected = selected;
}

void JX_HudButton::PlaySound() {
    JX_AudioManager::Instance->PlayFx(soundOnPressed, Owner(), /*ignorePosition=*/true);
}

void JX_HudButton::DoLeftIntroAction() {
    if (mLeftIntroElement) mLeftIntroElement->DoClick(kKeyClickId);
}

void JX_HudButton::DoRightIntroAction() {
    if (mRightIntroElement) mRightIntroElement->DoClick(kKeyClickId);
}
