/*
 * Keeps a chosen resolution index apart from the one in force, and hands it to the configuration
 * manager only on a completed press. Each change of index goes through SetCurrentIndexResolution,
 * which wraps it and refreshes the label.
 */
#include "hud/settings/hud_screen_resolution_apply.h"

#include "framework/camera/configuration_manager.h"
#include "hud/hud_manager.h"

// Starts again from the resolution in force, so a choice that was never applied is dropped.
void JX_HudScreenResolutionApply::Reset() {
    JX_HudButtonWithText::Reset();
    SetCurrentIndexResolution(JX_ConfigurationManager::GetInstance()->GetCurrentIndexResolution());
}

void JX_HudScreenResolutionApply::ApplyHudElementEffects() {
    JX_HudButtonWithText::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased()) JX_ConfigurationManager::GetInstance()->ApplyResolution(mIndexResolution);
}

void JX_HudScreenResolutionApply::SetCurrentIndexResolution(int index) {
    const int count = static_cast<int>(JX_ConfigurationManager::GetInstance()->GetResolutions().size());
    // Adding count first keeps -1 from giving a negative remainder: with 5 resolutions, -1 becomes
    // 4 and 5 becomes 0. The list must not be empty, and an index below -count would still come
    // out negative.
    mIndexResolution = (index + count) % count;
    if (isAddedToHudManager) UpdateResolutionLabel();
}

void JX_HudScreenResolutionApply::UpdateResolutionLabel() {
    const auto label = JX_HudManager::Instance->GetHudElement("DisplayLabel").As<JX_HudButtonWithText>();
    if (!label) return;
    const auto resolution = JX_ConfigurationManager::GetInstance()->GetResolutions()[mIndexResolution];
    label->SetText(fmt::format("{} x {}", resolution.width, resolution.height));
}
