#pragma once

#include "hud/elements/hud_element_textured.h"

/// Stretches a unit mesh over a fraction of the HUD, however wide the screen is.
class JX_HudElementTexturedTileable : public JX_HudElementTextured {
public:
    void SetScale() override;
};
