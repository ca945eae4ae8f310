/*
 * Runs a two-state switch that can also be disabled. Reset asks ResetIsOn and ResetIsDisabled for
 * the state, a press flips it, and ShowState puts the matching meshes into the button's normal,
 * touched and selected slots, from which UseMeshes picks one.
 */
#include "menus/settings/hud_on_off_toggle.h"

void JX_HudOnOffToggle::Describe(engine::Schema<JX_HudOnOffToggle>& schema) {
    using Self = JX_HudOnOffToggle;
    schema.Extends<JX_HudButtonWithText>()
        .Required("normalMeshOn", &Self::normalMeshOn)
        .Required("touchedMeshOn", &Self::touchedMeshOn)
        .Field("selectedMeshOn", &Self::selectedMeshOn)
        .Required("normalMeshOff", &Self::normalMeshOff)
        .Required("touchedMeshOff", &Self::touchedMeshOff)
        .Field("selectedMeshOff", &Self::selectedMeshOff)
        .Field("disabledMesh", &Self::disabledMesh)
        .Field("textColorDisabled", &Self::textColorDisabled);
}

void JX_HudOnOffToggle::Reset() {
    JX_HudButtonWithText::Reset();
    isOn = ResetIsOn();
    isDisabled = ResetIsDisabled();
    ShowState();
}

void JX_HudOnOffToggle::ApplyHudElementEffects() {
    if (isDisabled) return;
    if (isElementPressDown()) {
        PlaySound();
        // The state and its look are already new when SetOn or SetOff runs.
        isOn = !isOn;
        ShowState();
        isOn ? SetOn() : SetOff();
    }
    // Reached on every pass while enabled, so the look follows the finger without waiting for a
    // release.
    SetTouched(isElementActivated());
}

void JX_HudOnOffToggle::SetTouched(bool touched) {
    // Skips the labelled button's change of colour.
    if (!isDisabled) ShowTouched(touched);
}

void JX_HudOnOffToggle::SetSelected(bool selected) {
    if (!isDisabled) JX_HudButton::SetSelected(selected);
}

void JX_HudOnOffToggle::ShowState() {
    if (isDisabled) {
        UseMeshes(disabledMesh, disabledMesh, disabledMesh);
    } else if (isOn) {
        UseMeshes(normalMeshOn, touchedMeshOn, selectedMeshOn);
    } else {
        UseMeshes(normalMeshOff, touchedMeshOff, selectedMeshOff);
    }
    SetTextColor(isDisabled ? textColorDisabled : textColor);
}

// Takes copies and moves them, so the configured meshes survive and disabledMesh can fill all
// three slots. A touch outranks a selection.
void JX_HudOnOffToggle::UseMeshes(HudMesh normal, HudMesh touched, HudMesh selected) {
    normalMesh = std::move(normal);
    touchedMesh = std::move(touched);
    selectedMesh = std::move(selected);
    ChangeMesh(isTouched ? touchedMesh : isSelected ? selectedMesh : normalMesh);
}
