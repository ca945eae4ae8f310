#pragma once

#include "hud/elements/hud_button_with_text.h"

/// Shows the chosen resolution. It looks pressed while the keys are busy with it, and a tap does nothing.
class JX_HudButtonDisplay : public JX_HudButtonWithText {
public:
    void Reset() override;
    void ApplyHudElementEffects() override;
    void OnActivateNavigation() override { SetNavigation(true); }
    void OnDeactivateNavigation() override { SetNavigation(false); }

private:
    void SetNavigation(bool activated);

    bool navigationActivated = false;
};
