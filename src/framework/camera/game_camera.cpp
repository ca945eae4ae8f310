/*
 * Drives the game camera through one mode at a time. UpdateCamera advances the glide, the
 * following of the Void or the zoom, according to the mode that ChangeCameraMode last set. Glides
 * work on positions and the time since their start, whereas zooms step the orthographic size and
 * derive the position from it. The unzoomed size comes from the window through
 * CalculateOrthographicProjection and is the scale to which each zoom is relative. The Void's
 * sprite and wall may come from the scene or be made here, which decides whether they are
 * destroyed or merely reset.
 */
#include "framework/camera/game_camera.h"

#include <algorithm>

#include "enemies/void/logic_void_sprite.h"
#include "enemies/void/logic_void_wall.h"
#include "engine/graphics/camera.h"
#include "engine/io/display.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/hud_camera.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/input_manager.h"
#include "terrain/paint/brush_manager.h"

using enum CameraMode;

namespace {

/// The short side of the smallest tablet.
constexpr double kTabletInches = 3.1;

// Before a world manager exists the world counts as running.
bool IsWorldPaused() {
    return JX_GameWorldManager::Instance && JX_GameWorldManager::Instance->IsPaused();
}

template <class VoidObject>
Ref<VoidObject> CreateVoidObject(std::string_view name, float z) {
    const auto object = JX_GameWorldManager::Instance->CreateGameObject(engine::Template::Load(name), {0, 0, z});
    return object->GetComponent<VoidObject>();
}

template <class VoidObject>
void RemoveVoidObject(Ref<VoidObject>& voidObject) {
    if (!voidObject) return;
    // A destroyable object is removed and its reference cleared, so that a later CreateVoidObjects
    // looks for or makes another. Any other object goes back to its initial state and stays
    // referenced.
    if (voidObject->isDestroyable) {
        JX_GameWorldManager::Instance->DestroyGameObject(&voidObject->Owner(), false);
        voidObject = nullptr;
    } else {
        voidObject->ResetToInitialState();
    }
}

}  // namespace

void JX_GameCamera::Describe(engine::Schema<JX_GameCamera>& schema) {
    using Self = JX_GameCamera;
    schema.Field("cameraZ", &Self::cameraZ)
        .Field("voidZ", &Self::voidZ)
        .Field("transitionBetweenScreensTime", &Self::transitionBetweenScreensTime)
        .Field("transitionBetweenScreensTimeMenuMode", &Self::transitionBetweenScreensTimeMenuMode)
        .Field("maxTransitionBetweenScreensTimeMenuMode", &Self::maxTransitionBetweenScreensTimeMenuMode)
        .Field("smoothPerc", &Self::smoothPerc)
        .Field("maxDisplacementPerSecond", &Self::maxDisplacementPerSecond)
        .Field("Android_TargetFrameRate", &Self::Android_TargetFrameRate)
        .On(msg::Reset, &Self::Reset)
        .On(msg::LateReset, &Self::LateReset);
}

int JX_GameCamera::GetScreenWidth() {
    return engine::GetDisplay().Size().width;
}

int JX_GameCamera::GetScreenHeight() {
    return engine::GetDisplay().Size().height;
}

JX_Device JX_GameCamera::GetDevice() {
    // 1080 pixels at 440 dpi are about 2.5 inches, a phone; 1600 at 320 dpi are 5 inches, a
    // tablet.
    const float inches = static_cast<float>(GetScreenHeight()) / engine::GetDisplay().Dpi();
    return inches < kTabletInches ? JX_Device::Android : JX_Device::AndroidTablet;
}

void JX_GameCamera::OnCreate() {
    Instance = this;
    camera = GetComponent<engine::Camera>();
}

void JX_GameCamera::Initialize() {
    JX_Manager::Initialize();
    auto& display = engine::GetDisplay();
    display.autoRotates = false;
    display.neverSleeps = true;
    display.targetFrameRate = Android_TargetFrameRate;
    SetScreenOrientation();

    // Passing the field to its own setter applies the upper limit to the configured value.
    SetTransitionInfo(transitionBetweenScreensTimeMenuMode);
    Owner().SetZ(cameraZ);
    // Must come before InitializeCameraMode, which uses the initialZoomScale computed here.
    CalculateOrthographicProjection();
    InitializeCameraMode();
}

void JX_GameCamera::InitializeCameraMode() {
    // The mode is set directly, not through ChangeCameraMode, so input control and the Void's
    // objects are left alone.
    cameraMode = CameraNormal;
    ForceZoomScale(initialZoomScale);
}

void JX_GameCamera::InitializeLevel() {
    // Picks up objects already placed in the level. Either reference may end up null, so later
    // uses test it first.
    voidSprite1 = engine::FindComponent<JX_LogicVoidSprite>();
    voidWall = engine::FindComponent<JX_LogicVoidWall>();
}

void JX_GameCamera::Reset() {
    // Stops the glide where it is; the camera is not moved to the target.
    EndTransition();
    CreateStuffForCameraMode();
}

void JX_GameCamera::LateReset() {
    if (cameraMode != CameraVoid) return;
    // The camera moves first, then the sprite and the wall update their positions.
    FollowVoid();
    if (voidSprite1) voidSprite1->UpdatePosition();
    if (voidWall) voidWall->UpdatePosition();
}

void JX_GameCamera::UpdateCamera() {
    // Added before the glide is updated, so that the time UpdateTransition subtracts includes this
    // frame and the glide stands still during a pause.
    if (IsWorldPaused()) timePaused += engine::DeltaTime();
    SetScreenOrientation();
    switch (cameraMode) {
        case CameraNormal: UpdateTransition(transitionBetweenScreensTime); break;
        case CameraMenu: UpdateTransition(transitionBetweenScreensTimeMenuMode); break;
        case CameraVoid: FollowVoid(); break;
        // The qualifier is needed because the methods ZoomIn and ZoomOut hide the enumerators of
        // the same names inside this class.
        case CameraMode::ZoomIn:
        case CameraMode::ZoomOut: UpdateZoom(); break;
    }
}

float JX_GameCamera::GetOrthographicSize() const {
    return camera->size;
}

void JX_GameCamera::CalculateOrthographicProjection() {
    const Vec2 view = JX_ConfigurationManager::GetInstance()->GetGamePlusBordersSize();
    // The orthographic size is half the view's height: a view 360 units high gives 180.
    initialZoomScale = view.y / 2;
    SetZoomScale(initialZoomScale);
    // Done after the unzoomed size is set, because the HUD camera copies the size it finds at that
    // moment.
    if (const auto hudCamera = GetComponentInChildren<JX_HudCamera>()) hudCamera->Initialize();
    for (const auto name : {"Paintings", "Background"}) {
        // Stretches the child over the whole view and keeps its own depth scale.
        if (const auto child = Owner().FindChild(name)) child->SetLocalScale(Vec3(view, child->LocalScale().z));
    }
}

void JX_GameCamera::SetScreenOrientation() {
    using enum engine::Orientation;
    auto& display = engine::GetDisplay();
    const auto held = display.DeviceOrientation();
    if (held == LandscapeLeft || held == LandscapeRight) {
        display.orientation = held;
        // Once the device has been held in landscape, laying it flat keeps that side. Before that,
        // lying flat selects LandscapeLeft. Any other pose leaves the orientation unchanged.
        hasSetLandscape = true;
    } else if ((held == FaceUp || held == FaceDown) && !hasSetLandscape) {
        display.orientation = LandscapeLeft;
    }
}

void JX_GameCamera::UpdateCameraElementsResolution() {
    if (cameraMode != CameraVoid || !voidSprite1) return;
    voidSprite1->UpdateResolution();
    // Follows only after the sprite has adapted, since the camera's position comes from the
    // sprite.
    FollowVoid();
    if (IsWorldPaused()) voidSprite1->Owner().Send(msg::Pause);
}

void JX_GameCamera::SetCameraTransition(Vec2 target) {
    // The target takes the camera's present z, so the arrival test compares x and y alone.
    ChangeTargetCamPos(target);
    initTransitionPosition = GetPosition();
    timestamp = engine::GameTime();
    timePaused = 0;
    percTransition = 1;
    isTransitioning = true;
    // On menu pages the pointer stays hidden until UpdateTransition finds that the camera has
    // arrived.
    if (cameraMode == CameraMenu) JX_BrushManager::Instance->ChangeMouseVisible(false);
}

void JX_GameCamera::UpdateTransition(float duration) {
    if (!isTransitioning) return;
    // Tested before moving, so a glide to the present position ends at once. Otherwise the glide
    // ends on the update after the one that reaches the target.
    if (engine::Near(GetPosition(), targetCamPos)) {
        EndTransition();
        if (cameraMode == CameraMenu) JX_BrushManager::Instance->ChangeMouseVisible(true);
        return;
    }
    const float elapsed = engine::GameTime() - timestamp - timePaused;
    // A duration of zero takes the second branch, which avoids dividing by zero and goes straight
    // to the target.
    const float left = elapsed < duration ? 1 - elapsed / duration : 0;
    // Blends a linear course with a quadratic one, so the glide starts fast and slows down. With
    // smoothPerc 0.5, halfway in time gives 0.25 + 0.125 = 0.375 left, so 62.5% of the way is
    // done.
    percTransition = (1 - smoothPerc) * left + smoothPerc * left * left;
    Owner().SetXY(initTransitionPosition * percTransition + targetCamPos * (1 - percTransition));
}

void JX_GameCamera::EndTransition() {
    isTransitioning = false;
    percTransition = 0;
}

void JX_GameCamera::ForceCameraPos(Vec2 position) {
    Owner().SetPosition(Vec3(position, cameraZ));
    EndTransition();
}

void JX_GameCamera::MoveCamera(Vec2 target) {
    const Vec3 way = Vec3(target, cameraZ) - GetPosition();
    const float step = maxDisplacementPerSecond * engine::DeltaTime();
    // Landing exactly on a target within reach prevents overshooting and keeps a zero-length way
    // from being normalised. At 50 units per second, a frame of 0.02 seconds covers 1 unit.
    Owner().SetPosition(glm::length(way) <= step ? Vec3(target, cameraZ)
                                                 : GetPosition() + engine::Normalized(way) * step);
}

void JX_GameCamera::SetTransitionInfo(float transitionTime) {
    transitionBetweenScreensTimeMenuMode = std::min(transitionTime, maxTransitionBetweenScreensTimeMenuMode);
}

void JX_GameCamera::ChangeCameraMode(CameraMode mode, bool createStuffForCameraMode) {
    cameraMode = mode;
    if (createStuffForCameraMode) CreateStuffForCameraMode();
    switch (mode) {
        case CameraNormal:
        case CameraVoid:
            // Drops any zoom still in progress at once. After a completed ZoomOut the scale is
            // already there, so nothing jumps.
            ForceZoomScale(initialZoomScale);
            JX_InputManager::Instance->EnableControl();
            break;
        case CameraMode::ZoomIn:
        case CameraMode::ZoomOut: JX_InputManager::Instance->DisableControl(); break;
        case CameraMenu: break;
    }
}

// Menu and zoom modes match neither test, so they leave the Void's objects as they are.
void JX_GameCamera::CreateStuffForCameraMode() {
    if (cameraMode == CameraVoid) CreateVoidObjects();
    if (cameraMode == CameraNormal) DestroyVoidObjects();
}

// Uses the objects already referenced, then ones found in the scene, and makes new ones only as a
// last resort. Only a newly made sprite is centred, so an existing one keeps its place.
void JX_GameCamera::CreateVoidObjects() {
    if (!voidSprite1) voidSprite1 = engine::FindComponent<JX_LogicVoidSprite>();
    if (!voidSprite1) {
        voidSprite1 = CreateVoidObject<JX_LogicVoidSprite>("VoidSprite", voidZ);
        voidSprite1->SetVoidScreenCenter();
    }
    if (!voidWall) voidWall = engine::FindComponent<JX_LogicVoidWall>();
    if (!voidWall) voidWall = CreateVoidObject<JX_LogicVoidWall>("VoidWall", voidZ);
}

void JX_GameCamera::DestroyVoidObjects() {
    RemoveVoidObject(voidWall);
    RemoveVoidObject(voidSprite1);
}

void JX_GameCamera::FollowVoid() {
    if (voidSprite1) Owner().SetPosition(voidSprite1->GetNextCameraPosition());
}

void JX_GameCamera::ResetVoidSpriteToPositionX(float x) {
    if (voidSprite1) voidSprite1->ResetToPositionX(x);
}

bool JX_GameCamera::VoidFinishedEatScreen() const {
    return !voidSprite1 || voidSprite1->GetCurrentState() == LogicState::VoidEatScreenEnded;
}

void JX_GameCamera::SetChaseSpeedEqualToZezoMaxWalkSpeed(bool activated) {
    if (voidSprite1) voidSprite1->SetChaseSpeedEqualToZezoMaxWalkSpeed(activated);
}

void JX_GameCamera::ZoomIn(Vec3 center, float zoomScale, float speed) {
    zoomSpeed = speed;
    targetZoomCenter = center;
    targetZoomScale = initialZoomScale * zoomScale;
    if (cameraMode == CameraNormal || cameraMode == CameraVoid) {
        // In normal mode the zoom starts from the glide's target, not from a point halfway along
        // an unfinished glide. A zoom begun during another keeps the start and difference already
        // recorded.
        zoomInitialCenter = cameraMode == CameraNormal ? targetCamPos : GetPosition();
        zoomInitialDifference = std::abs(currentZoomScale - targetZoomScale);
    }
    ChangeCameraMode(CameraMode::ZoomIn, false);
}

// Takes no speed of its own: the way out runs at the speed given to the latest ZoomIn.
void JX_GameCamera::ZoomOut(CameraMode nextCameraMode) {
    cameraModeAfterZoomOut = nextCameraMode;
    targetZoomScale = initialZoomScale;
    if (cameraMode == CameraVoid && voidSprite1) targetZoomCenter = voidSprite1->GetNextCameraPosition();
    if (cameraMode == CameraNormal) targetZoomCenter = targetCamPos;
    ChangeCameraMode(CameraMode::ZoomOut, false);
}

void JX_GameCamera::UpdateZoom() {
    currentZoomScale = engine::MoveTowards(currentZoomScale, targetZoomScale, zoomSpeed * engine::DeltaTime());
    SetZoomScale(currentZoomScale);

    const bool isZoomingOut = cameraMode == CameraMode::ZoomOut;
    // With no difference in scale there is nothing to divide by, and the camera goes straight to
    // the zoom centre.
    float closeness = 1;
    if (zoomInitialDifference != 0) {
        const float left = std::abs(currentZoomScale - targetZoomScale) / zoomInitialDifference;
        // Position follows scale, from 0 at the initial centre to 1 at the zoom centre. Zooming
        // from 160 to 80, a size of 120 puts the camera halfway. On the way out the target is 160,
        // so a size of 100 leaves 60 / 80 = 0.75, still three quarters of the way toward the zoom
        // centre.
        closeness = isZoomingOut ? left : 1 - left;
    }
    Owner().SetPosition(Vec3(Vec2(glm::mix(zoomInitialCenter, targetZoomCenter, closeness)), cameraZ));
    // The exact comparison relies on MoveTowards ending on the target value itself. The false
    // leaves the Void's objects untouched.
    if (isZoomingOut && currentZoomScale == targetZoomScale) ChangeCameraMode(cameraModeAfterZoomOut, false);
}

void JX_GameCamera::ForceZoomScale(float zoomScale) {
    // Making both values equal leaves no remaining zoom to run.
    currentZoomScale = targetZoomScale = zoomScale;
    SetZoomScale(zoomScale);
}

void JX_GameCamera::SetZoomScale(float zoomScale) {
    camera->size = zoomScale;
}
