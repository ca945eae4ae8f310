#pragma once

#include "engine/engine.h"

/// Logs the colour of its object's material, every frame.
class TocarShader : public engine::Component {
public:
    void OnUpdate() override;
};
