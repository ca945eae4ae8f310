#pragma once

#include "framework/logic/logic.h"

/// Shifts a layer with the device's tilt: the deeper it lies, the less.
class JX_LogicScrollWithAccelerometer : public JX_Logic {
public:
    void Initialize() override;
    void Reset() override;
    void OnLateUpdate() override;

    /// Makes the present position the one about which the layer shifts.
    void SetInitDisplacement() { initPos = Owner().Position(); }
    float GetZFactor() const;

private:
    Vec3 initPos;
    Vec2 currentScroll;
};
