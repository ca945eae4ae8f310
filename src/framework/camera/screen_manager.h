#pragma once

#include <string_view>
#include <vector>

#include "framework/camera/camera_mode.h"
#include "framework/camera/screen.h"
#include "framework/manager.h"
#include "terrain/physics/direction.h"

/// Knows the rooms of the loaded level, and sends the camera after the Zezo from one to the next.
class JX_ScreenManager : public JX_Manager {
public:
    static inline Ref<JX_ScreenManager> Instance;
    static void Describe(engine::Schema<JX_ScreenManager>& schema);

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void Initialize() override;
    void Reset() { hasChangedScreen = false; }
    void UpdateResolution();

    void InitializeLevelScreens();
    void AddScreen(Ref<JX_Screen> screen);

    Ref<JX_Screen> CalculateScreenByPosition(Vec3 position, bool calculateNearestIfNotFound) const;
    /// Also true when either position is in no room.
    bool SameScreen(Vec3 position1, Vec3 position2, bool calculateNearestIfNotFound = false) const;
    /// Whether a position is within half of `percMargin`, a fraction of the room, of the current room's side.
    bool IsAtScreenBorder(Vec3 position, Direction direction, float percMargin) const;
    Ref<JX_Screen> GetScreen(int id) const;
    int GetScreenCount() const { return static_cast<int>(levelScreens.size()); }
    Ref<JX_Screen> GetCurrentScreen() const { return currentScreen; }
    Ref<JX_Screen> GetLastScreen() const { return lastScreen; }
    /// -1 when there is no current room.
    int GetCurrentScreenNumber() const;
    bool HasChangedScreen() const { return hasChangedScreen; }
    ScreenCenterDisplacement GetCurrentScreenCenterDisplacement() const;
    ScreenCenterDisplacement GetLastScreenCenterDisplacement() const;

    /// Keeps the camera on the Zezo, and starts a glide when the Zezo has entered another room.
    void UpdateCurrentScreen();
    void SetScreenWithTransition(Ref<JX_Screen> newScreen);
    void SetScreenWithTransition(std::string_view name);
    void SetScreenWithoutTransition(Ref<JX_Screen> newScreen);
    void SetScreenWithoutTransition(std::string_view name);
    void ReturnToLastCheckPoint(CameraMode cameraMode);
    void ResetCameraPosition();

    /// The path of the camera while it follows the Void.
    std::vector<Vec3> screenCentersSortedByX;
    /// The proportions of the basic game area.
    Vec2 gameResolution{4, 3};
    // The size of one basic screen, in world units.
    float screenWidthFactorInPixels = 800;
    float screenHeightFactorInPixels = 600;
    bool usingBlackBorders = false;
    bool usingBlackBordersDefault = false;

private:
    Ref<JX_Screen> FindScreen(std::string_view name) const;
    std::vector<Vec3> GetScreenCameraCenterSortedByX() const;
    void FollowResolutionChange();

    std::vector<Ref<JX_Screen>> levelScreens;
    float connectionBorder = 20;  // world units
    bool hasChangedScreen = false;
    Vec2 lastFrameResolution{};  // pixels

    Ref<JX_Screen> currentScreen;
    Ref<JX_Screen> lastScreen;
};
