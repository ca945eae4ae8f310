#pragma once

#include "framework/camera/camera_mode.h"
#include "framework/camera/device.h"
#include "framework/manager.h"

namespace engine {
class Camera;
}
class JX_LogicVoidSprite;
class JX_LogicVoidWall;

ENGINE_ENUM(Orientation, Left, Right);

/// The one view of the world. By its mode it glides between rooms or menu pages, follows the Void, or zooms.
class JX_GameCamera : public JX_Manager {
public:
    static inline Ref<JX_GameCamera> Instance;
    static void Describe(engine::Schema<JX_GameCamera>& schema);

    // The device's screen, in pixels.
    static int GetScreenWidth();
    static int GetScreenHeight();
    static JX_Device GetDevice();
    static bool IsTablet() { return GetDevice() == JX_Device::AndroidTablet; }

    void OnCreate() override;
    void Initialize() override;
    void InitializeLevel();
    void Reset();
    void LateReset();
    void Pause() { timePaused = 0; }
    void UpdateCamera();

    Ref<engine::Camera> GetCamera() const { return camera; }
    Vec3 GetPosition() const { return Owner().Position(); }
    /// Half the height of the view.
    float GetOrthographicSize() const;
    Orientation GetOrientation() const { return Orientation::Left; }
    void UpdateResolution() { CalculateOrthographicProjection(); }
    void UpdateCameraElementsResolution();

    /// Starts a glide from wherever the camera is.
    void SetCameraTransition(Vec2 target);
    /// Places the camera at once, ending any glide.
    void ForceCameraPos(Vec2 position);
    void ChangeTargetCamPos(Vec2 target) { targetCamPos = Vec3(target, GetPosition().z); }
    /// Takes one frame's step toward a point, at a constant speed.
    void MoveCamera(Vec2 target);
    /// Sets the length of glides between menu pages, in seconds.
    void SetTransitionInfo(float transitionTime);
    bool IsTransitioning() const { return isTransitioning; }
    /// The part of the glide that is left: 1 at its start, 0 at its end.
    float GetTransitionPerc() const { return percTransition; }
    Vec3 GetTargetCameraPosition() const { return targetCamPos; }

    CameraMode GetCameraMode() const { return cameraMode; }
    /// With `createStuffForCameraMode`, also brings in or removes the Void as the mode needs.
    void ChangeCameraMode(CameraMode mode, bool createStuffForCameraMode);
    void DestroyVoidObjects();
    void ResetVoidSpriteToPositionX(float x);
    /// Also true when there is no Void.
    bool VoidFinishedEatScreen() const;
    void SetChaseSpeedEqualToZezoMaxWalkSpeed(bool activated);

    /// `zoomScale` is a fraction of the normal view, `speed` a change of orthographic size per second.
    void ZoomIn(Vec3 center, float zoomScale, float speed);
    void ZoomOut(CameraMode nextCameraMode);
    void ForceZoomScale(float zoomScale);

    float cameraZ = -12;

private:
    void InitializeCameraMode();
    void CalculateOrthographicProjection();
    void SetScreenOrientation();
    void SetZoomScale(float zoomScale);
    void UpdateTransition(float duration);
    void EndTransition();
    void UpdateZoom();
    void CreateStuffForCameraMode();
    void CreateVoidObjects();
    void FollowVoid();

    Ref<engine::Camera> camera;
    int Android_TargetFrameRate = 60;
    bool hasSetLandscape = false;
    float maxDisplacementPerSecond = 50;

    Vec3 initTransitionPosition{};
    Vec3 targetCamPos{};
    float timestamp = 0;   // game time at the start of the glide
    float timePaused = 0;  // seconds
    float percTransition = 0;
    float smoothPerc = 0.5f;
    float transitionBetweenScreensTime = 0.5f;           // seconds
    float transitionBetweenScreensTimeMenuMode = 0.6f;   // seconds
    float maxTransitionBetweenScreensTimeMenuMode = 10;  // seconds

    float initialZoomScale = 0;
    float currentZoomScale = 0;
    float targetZoomScale = 0;
    float zoomSpeed = 0;
    float zoomInitialDifference = 0;
    Vec3 zoomInitialCenter{};
    Vec3 targetZoomCenter{};
    CameraMode cameraModeAfterZoomOut = CameraMode::CameraNormal;

    Ref<JX_LogicVoidSprite> voidSprite1;
    Ref<JX_LogicVoidWall> voidWall;
    float voidZ = -9.5f;

    CameraMode cameraMode = CameraMode::CameraNormal;
    bool isTransitioning = false;
};
