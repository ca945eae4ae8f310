/*
 * Derives the game's visible area from the window's height over width and the screen manager's
 * game resolution. UpdateResolution refreshes the stored ratio and passes the change on, while the
 * size getters compute their results afresh from that ratio on each call. They read the screen
 * manager's Instance, which must therefore exist first.
 */
#include "framework/camera/configuration_manager.h"

#include <algorithm>

#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"

namespace {

constexpr float kBasicGameWidth = 480;
constexpr float kAspectTolerance = 0.01f;

}  // namespace

JX_ConfigurationManager::JX_ConfigurationManager()
    : mResolutions(engine::GetDisplay().Resolutions()),
      mViewport(ScreenSize()),
      mAspectRatio(mViewport.y / mViewport.x) {}

void JX_ConfigurationManager::Initialize(int width, int height, bool fullscreen) {
    mFullscreen = fullscreen;
    const auto match = std::ranges::find(mResolutions, engine::Resolution{width, height});
    if (match == mResolutions.end()) return SetDefaults();
    mCurrentResolutionIndex = static_cast<int>(match - mResolutions.begin());
}

void JX_ConfigurationManager::SetDefaults() {
    // The last listed resolution is the default; an empty list gives -1.
    mCurrentResolutionIndex = static_cast<int>(mResolutions.size()) - 1;
}

void JX_ConfigurationManager::ApplyResolution(int index) {
    mCurrentResolutionIndex = index;
    UpdateResolution();
}

void JX_ConfigurationManager::UpdateResolution() {
    // The ratio must be renewed first, because the camera's update below reads it through
    // GetGamePlusBordersSize.
    mAspectRatio = GetScreenHeight() / GetScreenWidth();
    JX_GameCamera::Instance->UpdateResolution();
    JX_ScreenManager::Instance->UpdateResolution();
    JX_InputManager::Instance->UpdateResolution();
    JX_HudManager::Instance->UpdateResolution();
}

Vec2 JX_ConfigurationManager::GetBasicGameResolution() const {
    return JX_ScreenManager::Instance->gameResolution;
}

Vec2 JX_ConfigurationManager::GetBasicGameSize() const {
    const Vec2 resolution = GetBasicGameResolution();
    // A game resolution of 960 by 640 gives 480 by 320 units.
    return {kBasicGameWidth, kBasicGameWidth * resolution.y / resolution.x};
}

Vec2 JX_ConfigurationManager::GetGameSize() const {
    const bool isHeldToBasicSize = JX_ScreenManager::Instance->usingBlackBorders || IsTallerThanGame();
    return isHeldToBasicSize ? GetBasicGameSize() : GetGamePlusBordersSize();
}

Vec2 JX_ConfigurationManager::GetGamePlusBordersSize() const {
    const Vec2 basic = GetBasicGameSize();
    // One side keeps its basic length and the other follows the window. With a basic size of 480
    // by 320, a 1024 by 768 window (0.75) gives 480 by 360, and a 1920 by 1080 one (0.5625) gives
    // about 569 by 320.
    return IsTallerThanGame() ? Vec2(basic.x, basic.x * mAspectRatio) : Vec2(basic.y / mAspectRatio, basic.y);
}

Vec2 JX_ConfigurationManager::ScreenSize() {
    return Vec2(JX_GameCamera::GetScreenWidth(), JX_GameCamera::GetScreenHeight());
}

Vec2 JX_ConfigurationManager::ScreenSizeWithoutBorders() const {
    return JX_ScreenManager::Instance->usingBlackBorders ? mViewport : ScreenSize();
}

bool JX_ConfigurationManager::IsTallerThanGame() const {
    const Vec2 resolution = GetBasicGameResolution();
    // The tolerance keeps a window that is taller only by rounding from counting as taller.
    return mAspectRatio > resolution.y / resolution.x + kAspectTolerance;
}
