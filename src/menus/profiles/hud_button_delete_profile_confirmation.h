#pragma once

#include "hud/elements/hud_text.h"

/// Deletes the profile that the player was asked about.
class JX_HudButtonDeleteProfileConfirmation : public JX_HudText {
public:
    void ApplyHudElementEffects() override;
};
