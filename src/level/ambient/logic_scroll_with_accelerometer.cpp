/*
 * Holds the last tilt reading per axis and offsets the object from its base position by it;
 * changes below a threshold are ignored, so sensor noise leaves the layer still.
 */
#include "level/ambient/logic_scroll_with_accelerometer.h"

#include "hud/input/input_manager.h"

void JX_LogicScrollWithAccelerometer::Initialize() {
    SetInitDisplacement();
    JX_Logic::Initialize();
}

void JX_LogicScrollWithAccelerometer::Reset() {
    currentScroll = {};
    JX_Logic::Reset();
}

void JX_LogicScrollWithAccelerometer::OnLateUpdate() {
    if (!IsInitialized()) return;
    const JX_InputManager& input = *JX_InputManager::Instance;
    for (const int axis : {0, 1}) {
        const float tilt = input.GetLastAccelerometerInput()[axis];
        if (std::abs(tilt - currentScroll[axis]) > input.minDisplacementForScrollWithAccelerometer)
            currentScroll[axis] = tilt;
    }
    // The axes cross: the y reading moves x, and the x reading y.
    const Vec3 shift(currentScroll.y * input.scrollWithAccelerometerMoveFactorX,
                     currentScroll.x * input.scrollWithAccelerometerMoveFactorY, 0);
    Owner().SetPosition(initPos + shift * GetZFactor());
}

float JX_LogicScrollWithAccelerometer::GetZFactor() const {
    // A factor of 10 gives 0.5 at z 20 and 0.25 at z 40; z 0 would divide by zero, so that layer
    // stays put.
    return initPos.z == 0 ? 0 : JX_InputManager::Instance->scrollWithAccelerometerZFactor / initPos.z;
}
