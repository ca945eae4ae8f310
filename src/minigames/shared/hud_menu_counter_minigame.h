#pragma once

#include "hud/elements/hud_text.h"

/// A text that its minigame writes, and that a reset leaves alone.
class JX_HudMenuCounterMinigame : public JX_HudText {
public:
    void UpdateText() override {}
};
