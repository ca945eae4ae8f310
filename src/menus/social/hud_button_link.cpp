/*
 * Lets the menu button react first, then hands its required link to the system once a press on it
 * is released.
 */
#include "menus/social/hud_button_link.h"

#include "engine/io/system.h"

void JX_HudButtonLink::Describe(engine::Schema<JX_HudButtonLink>& schema) {
    schema.Extends<JX_HudMenuButton>().Required("link", &JX_HudButtonLink::link);
}

void JX_HudButtonLink::ApplyHudElementEffects() {
    JX_HudMenuButton::ApplyHudElementEffects();
    if (isElementPressUpAndFingerReleased()) engine::GetSystem().OpenAddress(link);
}
