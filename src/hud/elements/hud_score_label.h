#pragma once

#include "hud/elements/hud_text.h"

/// Congratulates the player on a minigame's medal, or asks for another try.
class JX_HudScoreLabel : public JX_HudText {
public:
    void OnAddedToHudManager() override;
};
