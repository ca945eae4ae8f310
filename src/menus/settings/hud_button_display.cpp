/*
 * Lets the touched look follow the finger while navigation is active, and holds it touched
 * otherwise; Reset starts with navigation active.
 */
#include "menus/settings/hud_button_display.h"

void JX_HudButtonDisplay::Reset() {
    JX_HudButtonWithText::Reset();
    OnActivateNavigation();
}

void JX_HudButtonDisplay::ApplyHudElementEffects() {
    if (navigationActivated) SetTouched(isElementActivated());
    if (isElementPressDown()) PlaySound();
}

void JX_HudButtonDisplay::SetNavigation(bool activated) {
    navigationActivated = activated;
    SetTouched(!activated);
}
