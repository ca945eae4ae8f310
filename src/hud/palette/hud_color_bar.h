#pragma once

#include <optional>

#include "hud/elements/hud_hide_by_moving.h"
#include "hud/palette/auto_scaling.h"

/// The empty ink bottle on the folded palette, and the base of the ink that is drawn over it.
class JX_HudColorBar : public JX_HudHideByMoving {
public:
    static inline Ref<JX_HudColorBar> Instance;

    static void Describe(engine::Schema<JX_HudColorBar>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void Reset() override;
    void OnUpdate() override;
    void SetRotation() override;
    void Enable() override;
    void Disable() override;

    void ResetRotation() { currentRotation = 0; }
    void SetAutoScaling(float factor, float speed);
    void DisableAutoScaling();

private:
    void SpinEraser();

    float rotationSpeed = 4.5f;  // radians a second
    float currentRotation = 0;
    std::optional<AutoScaling> autoScaling;
};
