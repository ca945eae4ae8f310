/*
 * Steps the index held by the apply button down or up by one on a completed press, with Left
 * choosing the direction. It keeps no index of its own and applies nothing.
 */
#include "hud/settings/hud_screen_resolution_button.h"

#include "hud/settings/hud_screen_resolution_apply.h"

void JX_HudScreenResolutionButton::Describe(engine::Schema<JX_HudScreenResolutionButton>& schema) {
    schema.Extends<JX_HudButton>().Field("Left", &JX_HudScreenResolutionButton::Left);
}

void JX_HudScreenResolutionButton::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased()) return;
    Left ? SetPreResolution() : SetNextResolution();
}

// The apply button wraps the index round the list.
void JX_HudScreenResolutionButton::SetPreResolution() {
    // The instance is dereferenced unchecked, so the apply button must have been created before an
    // arrow is pressed.
    JX_HudScreenResolutionApply& chooser = *JX_HudScreenResolutionApply::Instance;
    chooser.SetCurrentIndexResolution(chooser.GetCurrentIndexResolution() - 1);
}

void JX_HudScreenResolutionButton::SetNextResolution() {
    JX_HudScreenResolutionApply& chooser = *JX_HudScreenResolutionApply::Instance;
    // One past the last index is passed on purpose; the setter turns it into 0.
    chooser.SetCurrentIndexResolution(chooser.GetCurrentIndexResolution() + 1);
}
