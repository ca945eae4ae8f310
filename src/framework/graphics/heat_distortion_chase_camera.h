#pragma once

#include "framework/graphics/graphics_component.h"

/// The shimmer of hot air: an overlay that stays on the camera and covers the game area.
class HeatDistortion_ChaseCamera : public JX_GraphicsComponent {
public:
    static inline Ref<HeatDistortion_ChaseCamera> Instance;

    void OnCreate() override { Instance = this; }
    void OnLateUpdate() override;
    void Pause() override;
    void Unpause() override;
};
