#pragma once

#include "hud/elements/hud_hide_by_moving.h"

/// A sliding element that keeps its object's own scale and rotation.
class JX_HudElementTexturedWOScale : public JX_HudHideByMoving {
public:
    void SetScale() override {}
    void SetRotation() override {}
};
