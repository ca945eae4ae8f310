#pragma once

#include "engine/engine.h"

/// Logs the fingers on the screen, every frame.
class Test : public engine::Component {
public:
    void OnUpdate() override;
};
