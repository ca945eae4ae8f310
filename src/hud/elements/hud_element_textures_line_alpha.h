#pragma once

#include "hud/elements/hud_element_textured.h"

/// A band whose width keeps its proportion to the game area's.
class JX_HudElementTexturesLineAlpha : public JX_HudElementTextured {
public:
    void SetScale() override;
};
