#pragma once

#include "hud/elements/hud_element_textured.h"

/// A picture that something else moves about.
class JX_HudElementTextureMovable : public JX_HudElementTextured {
public:
    void SetPosition() override {}
};
