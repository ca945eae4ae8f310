#pragma once

#include "hud/elements/hud_element_textured.h"

/// Stretches a unit mesh over the game area.
class JX_HudElementTexturedFitScreen : public JX_HudElementTextured {
public:
    void SetScale() override;
};
