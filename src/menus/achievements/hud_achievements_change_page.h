#pragma once

#include "hud/elements/hud_button.h"

/// Turns the page of the achievements as soon as it is pressed.
class JX_HudAchievementsChangePage : public JX_HudButton {
public:
    void ApplyHudElementEffects() override;

    int pageToSet = 1;
};
