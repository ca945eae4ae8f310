/*
 * Works out a room's bounds and how far the camera may travel in it, and finds the room that holds
 * a given position. Initialize computes the limits and then registers the room with the screen
 * manager. CalculateCamPos later reads those stored limits, so they hold only for the window size
 * and borders in force when they were computed.
 */
#include "framework/camera/screen.h"

#include <cmath>

#include "framework/camera/configuration_manager.h"
#include "framework/camera/screen_manager.h"
#include "framework/world/game_world_manager.h"

namespace {

/// The height over width at which no room needs correcting.
constexpr float kUncorrectedAspect = 2.0f / 3.0f;

/// The upper limit is tested first, which decides for a room smaller than a screen.
float Limit(float value, float low, float high) {
    return value > high ? high : value < low ? low : value;
}

}  // namespace

void JX_Screen::Describe(engine::Schema<JX_Screen>& schema) {
    schema.Field("relativeWidth", &JX_Screen::relativeWidth)
        .Field("relativeHeight", &JX_Screen::relativeHeight)
        .Field("screenCenterDisplacement", &JX_Screen::screenCenterDisplacement)
        .Field("screenResCorrectionMode", &JX_Screen::screenResCorrectionMode);
}

void JX_Screen::Initialize() {
    screenConnections.clear();
    CalculateScreenLimits();
    JX_ScreenManager::Instance->AddScreen(this);
}

void JX_Screen::CalculateScreenLimits() {
    const auto& screens = *JX_ScreenManager::Instance;
    const Vec2 basicSize(screens.screenWidthFactorInPixels, screens.screenHeightFactorInPixels);
    const Vec2 size = Vec2(relativeWidth, relativeHeight) * basicSize;
    const Vec3 center = Owner().Position() + Vec3(0, CalculateCenterCorrection(basicSize.x), 0);
    const Vec3 shift(CalculateScreenCenterDisplacementX(), 0, 0);
    // A room two screens wide and one high, with screens of 480 by 320, has a travel of 480 by 0:
    // the camera may move 240 to either side and not vertically.
    const Vec2 travel = size - basicSize;
    // Travel is negative for a room smaller than a screen; clamping it keeps the visible area at
    // least as large as the game's.
    const Vec2 visible = JX_ConfigurationManager::GetInstance()->GetGameSize() + glm::max(travel, 0.0f);

    cameraCenter = Owner().Position() + shift;
    quad = JX_Quad(center, size.x, size.y);
    quadWithAddedSides = JX_Quad(center + shift, visible.x, visible.y);
    minCamera = Vec2(center + shift) - travel / 2.0f;
    maxCamera = Vec2(center + shift) + travel / 2.0f;
}

float JX_Screen::CalculateCenterCorrection(float absoluteWidth) const {
    if (screenResCorrectionMode == ScreenResCorrectionMode::Center) return 0;
    const auto& configuration = *JX_ConfigurationManager::GetInstance();
    const float aspect = configuration.GetScreenWithoutBordersHeight() / configuration.GetScreenWithoutBordersWidth();
    // For a 1366 by 768 window and a width of 480 this is (269.9 - 320) / 2, cut to -25. Above
    // uses it as it is, the remaining mode with its sign reversed.
    const float correction = std::trunc((aspect * absoluteWidth - kUncorrectedAspect * absoluteWidth) / 2);
    return screenResCorrectionMode == ScreenResCorrectionMode::Above ? correction : -correction;
}

float JX_Screen::CalculateScreenCenterDisplacementX() const {
    using enum ScreenCenterDisplacement;
    if (screenCenterDisplacement == None || JX_ScreenManager::Instance->usingBlackBorders) return 0;
    const auto& configuration = *JX_ConfigurationManager::GetInstance();
    // A view 569 units wide over a basic 480 has 44.5 extra on each side. Shifting the centre by
    // that much puts the basic screen's edge at the view's edge. A taller window has no extra
    // width, so the shift is 0.
    const float side = (configuration.GetGamePlusBordersSize().x - configuration.GetBasicGameSize().x) / 2;
    return screenCenterDisplacement == StartScreen ? side : -side;
}

// Tries this room, then its neighbours in order, and only then asks the manager to search. If
// nothing holds the position this room is returned, so the result is never null.
Ref<JX_Screen> JX_Screen::CalculateCurrentScreen(Vec3 position) {
    if (IsCurrentScreen(position)) return this;
    for (const auto neighbour : screenConnections) {
        if (neighbour->IsCurrentScreen(position)) return neighbour;
    }
    const auto screen = JX_ScreenManager::Instance->CalculateScreenByPosition(position, false);
    return screen ? screen : this;
}

Vec3 JX_Screen::CalculateCamPos() const {
    const Vec3 zezo = JX_GameWorldManager::Instance->GetZezoPosition();
    // Keeps the camera on Zezo within the limits: with x limits of -240 and 240, Zezo at 300 gives
    // 240.
    return {Limit(zezo.x, minCamera.x, maxCamera.x), Limit(zezo.y, minCamera.y, maxCamera.y), 0};
}
