/*
 * A completed tap flips one flag, which the profile cards read to decide whether a tap plays or
 * deletes their slot. The title is added and removed together with this button.
 */
#include "menus/profiles/hud_button_delete_profile.h"

#include "hud/elements/hud_text.h"
#include "hud/hud_manager.h"

namespace {
constexpr std::string_view kTitle = "SelectProfileTitle";
}

void JX_HudButtonDeleteProfile::OnAddedToHudManager() {
    JX_HudButton::OnAddedToHudManager();
    JX_HudManager::Instance->AddHudElement(kTitle);
    // Comes after the title is added, because the text goes to the element found by that name. It
    // also ends a mode left on from an earlier visit.
    SetDeleteModeActivated(false);
}

void JX_HudButtonDeleteProfile::OnRemovedFromHudManager() {
    JX_HudButton::OnRemovedFromHudManager();
    JX_HudManager::Instance->RemoveHudElement(kTitle);
}

void JX_HudButtonDeleteProfile::ApplyHudElementEffects() {
    if (isElementPressUpAndFingerReleased()) SetDeleteModeActivated(!deleteModeActivated);
    SetTouched(deleteModeActivated || isElementActivated());
    if (isElementPressDown()) PlaySound();
}

void JX_HudButtonDeleteProfile::SetDeleteModeActivated(bool activated) {
    deleteModeActivated = activated;
    if (const auto title = JX_HudManager::Instance->GetHudElement(kTitle).As<JX_HudText>()) {
        title->SetText(hud::LookUpText("Menu", activated ? "deleteprofile" : "selectprofile"));
    }
}
