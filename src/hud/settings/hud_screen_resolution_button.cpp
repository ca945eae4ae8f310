#include "hud/settings/hud_screen_resolution_button.h"

#include "hud/settings/hud_screen_resolution_apply.h"

void JX_HudScreenResolutionButton::Describe(engine::Schema<JX_HudScreenResolutionButton>& schema) {
    schema.Extends<JX_HudButton>().Field("Left", &JX_HudScreenResolutionButton::Left);
}

void JX_HudScreenResolutionButton::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased()) return;
    JX_HudScreenResolutionApply& chooser = *JX_HudScreenResolutionApply::Instance;
    chooser.SetCurrentIndexResolution(chooser.GetCurrentIndexResolution() + (Left ? -1 : 1));
}
