/*
 * Declares a sliding bar that keeps the mouse speed in the input manager.
 */
#pragma once

#include "hud/elements/hud_sliding_bar.h"

/// Sets the cursor's sensibility.
class JX_HudSlidingBarMouseSensibility : public JX_HudSlidingBar {
public:
    void OnAddedToHudManager() override;

protected:
    void OnUpdateSlidingBarValue(float value) override;
};
