#pragma once

#include "engine/engine.h"

/// The view that draws the HUD over the world. It rides on the game camera but does not zoom with it.
class JX_HudCamera : public engine::Component {
public:
    /// Takes over the game camera's projection.
    void Initialize();
};
