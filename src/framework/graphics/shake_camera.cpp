/*
 * Shakes the camera from a routine that moves it each frame by a sine offset of falling strength.
 * A trigger entry or a direct call starts the routine, which stores the camera's position, waits,
 * shakes and puts the position back. Leaving the trigger or a reset ends it early. `mShaking`
 * covers the wait as well as the shake.
 */
#include "framework/graphics/shake_camera.h"

#include <cmath>

#include "framework/camera/game_camera.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"

namespace {

constexpr std::string_view kShakeRoutine = "ShakeDaCam";

/// The swing along one axis.
struct Oscillation {
    float Advance(float time, float duration) {
        // Zero cycles means no swing on this axis, and returning here avoids the divisions by zero
        // below.
        if (cycles == 0) return 0;
        // The last factor weakens the swing by one step per finished cycle. With intensity 1, 4
        // cycles and a duration of 2, time 0.5 gives sin(-2), about -0.91, at full strength; after
        // one finished cycle the factor is 3/4.
        const float offset = std::sin(cycles * (2 * time / duration - 1)) * intensity * (cycles - cyclesDone) / cycles;
        timeInCycle += engine::DeltaTime();
        if (timeInCycle > duration / cycles) {
            ++cyclesDone;
            timeInCycle = 0;
        }
        return offset;
    }

    float intensity;
    float cycles;
    float cyclesDone = 0;
    float timeInCycle = 0;
};

}  // namespace

void JX_ShakeCamera::Describe(engine::Schema<JX_ShakeCamera>& schema) {
    schema.Extends<JX_GraphicsComponent>()
        .Field("mWaitSecondsBeforeShakes", &JX_ShakeCamera::mWaitSecondsBeforeShakes)
        .Field("mDurationSeconds", &JX_ShakeCamera::mDurationSeconds)
        .Field("mShakeIntensityX", &JX_ShakeCamera::mShakeIntensityX)
        .Field("mShakeIntensityY", &JX_ShakeCamera::mShakeIntensityY)
        .Field("mShakeCiclesX", &JX_ShakeCamera::mShakeCiclesX)
        .Field("mShakeCiclesY", &JX_ShakeCamera::mShakeCiclesY)
        .Field("mOnlyOneTrigger", &JX_ShakeCamera::mOnlyOneTrigger)
        .On(msg::PhysicsTriggerEnter, &JX_ShakeCamera::PhysicsTriggerEnter)
        .On(msg::PhysicsTriggerExit, &JX_ShakeCamera::PhysicsTriggerExit);
}

void JX_ShakeCamera::Reset() {
    JX_GraphicsComponent::Reset();
    mHasTriggered = false;
    StopShaking();
}

void JX_ShakeCamera::ShakeCamera() {
    // The flag is set on every call, so with `mOnlyOneTrigger` the second and later calls return
    // here until `Reset` clears it.
    if (std::exchange(mHasTriggered, true) && mOnlyOneTrigger) return;
    // Two routines at once would both move the camera, so a running one ends first.
    StopShaking();
    mShaking = true;
    StartRoutine(kShakeRoutine, ShakeDaCam());
}

void JX_ShakeCamera::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (JX_GameWorldManager::Instance->IsZezo(body)) ShakeCamera();
}

void JX_ShakeCamera::PhysicsTriggerExit(Ref<JX_Physics> body) {
    if (!mShaking || !JX_GameWorldManager::Instance->IsZezo(body)) return;
    StopShaking();
    auto& camera = *JX_GameCamera::Instance;
    // A camera in transition is on its way elsewhere, and the stored position would pull it back.
    if (!camera.IsTransitioning()) camera.Owner().SetPosition(mOriginalCameraPosition);
}

void JX_ShakeCamera::StopShaking() {
    StopRoutines(kShakeRoutine);
    mShaking = false;
}

engine::Routine JX_ShakeCamera::ShakeDaCam() {
    const Ref<Object> camera = &JX_GameCamera::Instance->Owner();
    mOriginalCameraPosition = camera->Position();
    co_await engine::Seconds(mWaitSecondsBeforeShakes);

    Oscillation x{mShakeIntensityX, mShakeCiclesX};
    Oscillation y{mShakeIntensityY, mShakeCiclesY};
    // With a duration of zero the body does not run, so `Advance` does not divide by it.
    for (float time = 0; time < mDurationSeconds;) {
        time += engine::DeltaTime();
        camera->Move({x.Advance(time, mDurationSeconds), y.Advance(time, mDurationSeconds), 0});
        co_await engine::NextFrame();
    }
    // Sets the stored position outright, so that no remainder of the added moves stays behind.
    camera->SetPosition(mOriginalCameraPosition);
    mShaking = false;
}
