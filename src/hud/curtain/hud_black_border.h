#pragma once

#include "hud/elements/hud_element_textured.h"

/// Covers a part of the screen that lies outside the game area.
class JX_HudBlackBorder : public JX_HudElementTextured {
public:
    void Initialize() override;

protected:
    Vec2 Size() const override { return Owner().LocalScale(); }
};
