#pragma once

#include "hud/elements/hud_text.h"

/// Skips the running cut-scene.
class JX_HudSkipCutScene : public JX_HudText {
public:
    void ApplyHudElementEffects() override;
};
