#pragma once

#include "hud/elements/hud_button_with_text.h"

/// Returns to whatever the pause interrupted.
class JX_HudButtonPauseResumeGame : public JX_HudButtonWithText {
public:
    void ApplyHudElementEffects() override;
};
