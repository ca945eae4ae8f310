/*
 * Fades a button in and out through the alpha of its material. Show and Hide merely set the
 * direction of the fade, and OnLateUpdate moves the alpha by the frame's time. The button is
 * hidden and disabled when a fade-out reaches zero, or at once by ForceHide.
 */
#include "hud/controls/hud_button_checkpoint.h"

#include "engine/graphics/material.h"

void JX_HudButtonCheckpoint::Describe(engine::Schema<JX_HudButtonCheckpoint>& schema) {
    schema.Extends<JX_HudButton>()
        .Field("apparitionSpeed", &JX_HudButtonCheckpoint::apparitionSpeed)
        .Field("apparitionSpeedWhenPressed", &JX_HudButtonCheckpoint::apparitionSpeedWhenPressed)
        .Field("disapparitionSpeed", &JX_HudButtonCheckpoint::disapparitionSpeed);
}

void JX_HudButtonCheckpoint::Reset() {
    JX_HudButton::Reset();
    currentApparitionSpeed = apparitionSpeed;
    ForceHide();
    Disable();
}

void JX_HudButtonCheckpoint::ApplyHudElementEffects() {
    SetTouched(isElementActivated() && !isHiding);
    if (isElementPressDown()) currentApparitionSpeed = apparitionSpeedWhenPressed;
    if (isElementPressUp()) currentApparitionSpeed = disapparitionSpeed;
}

void JX_HudButtonCheckpoint::OnLateUpdate() {
    JX_HudButton::OnLateUpdate();
    if (!isAddedToHudManager || hidden) return;
    const float speed = isHiding ? -disapparitionSpeed : currentApparitionSpeed;
    // Clamping makes a fade end on exactly 0 or 1, which the test for zero below and IsOpaque
    // depend on.
    SetAlpha(engine::Clamp01(currentAlpha + speed * engine::DeltaTime()));
    if (isHiding && currentAlpha == 0) {
        ForceHide();
        Disable();
    }
}

void JX_HudButtonCheckpoint::Show() {
    JX_HudButton::Show();
    Enable();
    isHiding = false;
}

void JX_HudButtonCheckpoint::ForceHide() {
    // The base Hide is named because this class's own Hide just starts the fade-out.
    JX_HudButton::Hide();
    SetAlpha(0);
}

void JX_HudButtonCheckpoint::SetAlpha(float alpha) {
    currentAlpha = alpha;
    GetMaterial(/*shared=*/false).SetColor(engine::kWhite.WithAlpha(alpha));
}
