#pragma once

#include "engine/engine.h"

namespace engine {
class Camera;
}

/// A second view with the game camera's projection, for drawing the paint by itself.
class JX_PaintingsCamera : public engine::Component {
public:
    static inline Ref<JX_PaintingsCamera> Instance;

    void OnCreate() override { Instance = this; }
    void Initialize();
    void UpdateResolution();

    Ref<engine::Camera> paintingsCamera;
};
