#pragma once

#include "hud/elements/hud_button.h"

/// Starts to play straight from the profile screen.
class JX_HudButtonProfileToPlayGame : public JX_HudButton {
public:
    void ApplyHudElementEffects() override;
};

/// A button of the profile screen that only clicks.
class JX_HudButtonProfileBackMainMenu : public JX_HudButton {};
