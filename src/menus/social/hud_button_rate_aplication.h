/*
 * Shows the rating prompt at each release, whatever the time played, because the forced call skips
 * the checks of the petition.
 */
#pragma once

#include "menus/buttons/hud_menu_button.h"
#include "menus/social/rate_app.h"

/// Asks for a rating at once.
class JX_HudButtonRateAplication : public JX_HudMenuButton {
public:
    void ApplyHudElementEffects() override {
        JX_HudMenuButton::ApplyHudElementEffects();
        if (isElementPressUpAndFingerReleased()) rateApp.ForceRateApp();
    }

private:
    RateApp rateApp;
};
