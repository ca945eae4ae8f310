/*
 * Keeps the rooms of the loaded level in one list, together with the room the camera is in and the
 * one before it. Rooms enter the list through AddScreen, which also links neighbours;
 * InitializeLevelScreens then sorts them and renumbers them. From there UpdateCurrentScreen asks
 * the current room where the Zezo is, and either holds the camera in that room or starts a
 * transition to the next. OnUpdate watches the window size, and a change recalculates every room
 * before the camera is placed again.
 */
#include "framework/camera/screen_manager.h"

#include <algorithm>
#include <limits>

#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "menus/menu_manager.h"

namespace {

Vec2 CurrentResolution() {
    return Vec2(JX_GameCamera::GetScreenWidth(), JX_GameCamera::GetScreenHeight());
}

// A missing room counts as having no displacement, so the getters below also work before a room
// has been set.
ScreenCenterDisplacement DisplacementOf(Ref<JX_Screen> screen) {
    return screen ? screen->screenCenterDisplacement : ScreenCenterDisplacement::None;
}

}  // namespace

void JX_ScreenManager::Describe(engine::Schema<JX_ScreenManager>& schema) {
    schema.Field("gameResolution", &JX_ScreenManager::gameResolution)
        .Field("screenWidthFactorInPixels", &JX_ScreenManager::screenWidthFactorInPixels)
        .Field("connectionBorder", &JX_ScreenManager::connectionBorder)
        .Field("usingBlackBordersDefault", &JX_ScreenManager::usingBlackBordersDefault)
        .On(msg::Reset, &JX_ScreenManager::Reset);
}

void JX_ScreenManager::Initialize() {
    JX_Manager::Initialize();
    UpdateResolution();
    lastFrameResolution = CurrentResolution();
}

void JX_ScreenManager::OnUpdate() {
    if (!canStartUpdating || lastFrameResolution == CurrentResolution()) return;
    // Stored before reacting, so that one change of size is handled once.
    lastFrameResolution = CurrentResolution();
    FollowResolutionChange();
}

void JX_ScreenManager::UpdateResolution() {
    screenHeightFactorInPixels = JX_ConfigurationManager::GetInstance()->GetBasicGameSize().y;
    hasChangedScreen = false;
}

void JX_ScreenManager::FollowResolutionChange() {
    JX_ConfigurationManager::GetInstance()->UpdateResolution();
    std::erase(levelScreens, Ref<JX_Screen>());  // between levels they are all gone
    // The rooms go first: the sorted centres and the camera position below are both read from the
    // limits worked out here.
    for (const auto screen : levelScreens) screen->CalculateScreenLimits();
    screenCentersSortedByX = GetScreenCameraCenterSortedByX();
    UpdateCurrentScreen();
    JX_GameCamera::Instance->UpdateCameraElementsResolution();
}

// Starts from an empty list, so rooms of an earlier level drop out.
void JX_ScreenManager::InitializeLevelScreens() {
    levelScreens.clear();
    for (const auto screen : engine::FindComponents<JX_Screen>()) screen->Initialize();
    screenCentersSortedByX = GetScreenCameraCenterSortedByX();
    std::ranges::stable_sort(levelScreens, {}, [](auto screen) { return screen->quad.GetCenterPosition().x; });
    // Renumbering after the sort makes each id the room's index again, which GetScreen relies on.
    // Rooms added at x 800, 0 and 1600 first get ids 0, 1 and 2, and end up with 1, 0 and 2.
    for (int id = 0; const auto screen : levelScreens) screen->id = id++;
}

// Compares the new room with those already listed, before it joins them, so that it is not linked
// to itself and each pair is tested once. Links are made in both directions.
void JX_ScreenManager::AddScreen(Ref<JX_Screen> screen) {
    for (const auto other : levelScreens) {
        if (!screen->quad.Overlaps(other->quad, connectionBorder, 0)) continue;
        screen->AddConnection(other);
        other->AddConnection(screen);
    }
    screen->id = GetScreenCount();
    levelScreens.push_back(screen);
}

// Sorts the camera centres by their own x, apart from the rooms, which are ordered by the centre
// of their quads. Entries are used without a null check, so dead rooms must be gone from the list
// first.
std::vector<Vec3> JX_ScreenManager::GetScreenCameraCenterSortedByX() const {
    std::vector<Vec3> centers;
    for (const auto screen : levelScreens) centers.emplace_back(screen->GetCameraCenter(), 0);
    std::ranges::stable_sort(centers, {}, [](Vec3 center) { return center.x; });
    return centers;
}

// The first room that contains the position wins at once. Otherwise the room with the nearest
// centre is returned if asked for, and a tie goes to the later one in the list: at 400, between
// centres at 0 and 800, that is the second. An empty list gives null.
Ref<JX_Screen> JX_ScreenManager::CalculateScreenByPosition(Vec3 position, bool calculateNearestIfNotFound) const {
    Ref<JX_Screen> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto screen : levelScreens) {
        if (!screen) continue;
        if (screen->IsCurrentScreen(position)) return screen;
        if (const float distance = glm::distance(screen->quad.GetCenterPosition(), position);
            distance <= nearestDistance) {
            nearest = screen;
            nearestDistance = distance;
        }
    }
    return calculateNearestIfNotFound ? nearest : nullptr;
}

bool JX_ScreenManager::SameScreen(Vec3 position1, Vec3 position2, bool calculateNearestIfNotFound) const {
    const auto screen1 = CalculateScreenByPosition(position1, calculateNearestIfNotFound);
    const auto screen2 = CalculateScreenByPosition(position2, calculateNearestIfNotFound);
    return !screen1 || !screen2 || screen1 == screen2;
}

bool JX_ScreenManager::IsAtScreenBorder(Vec3 position, Direction direction, float percMargin) const {
    if (!currentScreen) return false;
    const Vec2 relative = currentScreen->quad.GetRelativePosition(position);
    // Each side gets half the margin. With percMargin 0.2, Left holds below 0.1 and Right above
    // 0.9, and a position past the edge still counts.
    const float margin = percMargin / 2;
    switch (direction) {
        case Direction::Floor: return relative.y < margin;
        case Direction::Roof: return relative.y > 1 - margin;
        case Direction::Left: return relative.x < margin;
        case Direction::Right: return relative.x > 1 - margin;
    }
    return false;
}

Ref<JX_Screen> JX_ScreenManager::GetScreen(int id) const {
    return id >= 0 && id < GetScreenCount() ? levelScreens[id] : nullptr;
}

Ref<JX_Screen> JX_ScreenManager::FindScreen(std::string_view name) const {
    // A room may have been destroyed while still listed, hence the null test before its name is
    // read.
    const auto match =
        std::ranges::find_if(levelScreens, [&](auto screen) { return screen && screen->Name() == name; });
    return match != levelScreens.end() ? *match : nullptr;
}

int JX_ScreenManager::GetCurrentScreenNumber() const {
    // UpdateCurrentScreen does not follow the Zezo in CameraVoid mode, so the room is looked up
    // from the position instead of taken from currentScreen.
    const auto screen = JX_GameCamera::Instance->GetCameraMode() == CameraMode::CameraVoid
                            ? CalculateScreenByPosition(JX_GameWorldManager::Instance->GetZezoPosition(), true)
                            : currentScreen;
    return screen ? screen->id : -1;
}

ScreenCenterDisplacement JX_ScreenManager::GetCurrentScreenCenterDisplacement() const {
    return DisplacementOf(currentScreen);
}

ScreenCenterDisplacement JX_ScreenManager::GetLastScreenCenterDisplacement() const {
    return DisplacementOf(lastScreen);
}

void JX_ScreenManager::UpdateCurrentScreen() {
    // Cleared on every call, even one that returns early, so a room change is reported only until
    // the next call.
    hasChangedScreen = false;
    auto& world = *JX_GameWorldManager::Instance;
    auto& camera = *JX_GameCamera::Instance;
    const GameState state = JX_MenuManager::Instance->GetGameState();
    // PauseQualityOptions passes too, so a change of window size met in that state still reframes
    // the camera.
    if (state != GameState::Playing && state != GameState::PauseQualityOptions) return;
    if (camera.GetCameraMode() != CameraMode::CameraNormal || !currentScreen || !world.GetZezo()) return;

    // A Zezo outside every room yields the current room again, so the camera stays where it is
    // framed.
    const auto newScreen = currentScreen->CalculateCurrentScreen(world.GetZezoPosition());
    if (newScreen != currentScreen) {
        SetScreenWithTransition(newScreen);
        hasChangedScreen = true;
        world.OnScreenChange(newScreen);
    } else if (!camera.IsTransitioning()) {
        camera.ForceCameraPos(currentScreen->CalculateCamPos());
    }
}

// A null room changes nothing, which also makes the overload by name ignore a name that no room
// has.
void JX_ScreenManager::SetScreenWithTransition(Ref<JX_Screen> newScreen) {
    if (!newScreen) return;
    lastScreen = std::exchange(currentScreen, newScreen);
    JX_GameCamera::Instance->SetCameraTransition(newScreen->CalculateCamPos());
}

void JX_ScreenManager::SetScreenWithTransition(std::string_view name) {
    SetScreenWithTransition(FindScreen(name));
}

void JX_ScreenManager::SetScreenWithoutTransition(Ref<JX_Screen> newScreen) {
    if (!newScreen) return;
    lastScreen = std::exchange(currentScreen, newScreen);
    JX_GameCamera::Instance->ForceCameraPos(newScreen->CalculateCamPos());
}

void JX_ScreenManager::SetScreenWithoutTransition(std::string_view name) {
    SetScreenWithoutTransition(FindScreen(name));
}

// The mode must change first, because ResetCameraPosition moves the camera only in CameraNormal.
void JX_ScreenManager::ReturnToLastCheckPoint(CameraMode cameraMode) {
    JX_GameCamera::Instance->ChangeCameraMode(cameraMode, true);
    ResetCameraPosition();
}

void JX_ScreenManager::ResetCameraPosition() {
    const Vec3 respawn = JX_GameWorldManager::Instance->GetCurrentCheckPointRespawnPosition();
    // Falls back on the nearest room when the respawn point lies in none. Both references get the
    // same room, so the room left behind is forgotten.
    lastScreen = currentScreen = CalculateScreenByPosition(respawn, true);
    auto& camera = *JX_GameCamera::Instance;
    if (currentScreen && camera.GetCameraMode() == CameraMode::CameraNormal) {
        camera.ForceCameraPos(currentScreen->CalculateCamPos());
    }
}
