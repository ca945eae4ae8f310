#pragma once

#include "framework/graphics/graphics_component.h"

class JX_Physics;

/// Shakes the camera, less with every cycle, when asked or while the Zezo is in the trigger on its object.
class JX_ShakeCamera : public JX_GraphicsComponent {
public:
    static void Describe(engine::Schema<JX_ShakeCamera>& schema);

    void Reset() override;
    /// Starts the shake, or starts it over.
    void ShakeCamera();

private:
    void PhysicsTriggerEnter(Ref<JX_Physics> body);
    void PhysicsTriggerExit(Ref<JX_Physics> body);
    void StopShaking();
    engine::Routine ShakeDaCam();

    float mWaitSecondsBeforeShakes = 0;
    float mDurationSeconds = 0;
    float mShakeIntensityX = 0;  // world units
    float mShakeIntensityY = 0;
    float mShakeCiclesX = 4;
    float mShakeCiclesY = 4;
    /// Shakes only once between resets.
    bool mOnlyOneTrigger = false;

    bool mHasTriggered = false;
    bool mShaking = false;
    Vec3 mOriginalCameraPosition;
};
