#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/io/display.h"

/// Turns the window's size into the game's. The basic game area is always 480 units wide; a wider window shows more
/// to its sides and a taller one more above and below. It also records the resolution chosen in the settings.
class JX_ConfigurationManager {
public:
    static JX_ConfigurationManager* GetInstance() { return &engine::WorldLocal<JX_ConfigurationManager>(); }

    JX_ConfigurationManager();

    /// Selects the listed resolution of that size, or else the default.
    void Initialize(int width, int height, bool fullscreen);
    void SetDefaults();
    void ApplyResolution(int index);
    void SetFullScreen(bool fullscreen) { mFullscreen = fullscreen; }
    bool GetFullscreen() const { return mFullscreen; }
    int GetCurrentIndexResolution() const { return mCurrentResolutionIndex; }
    const std::vector<engine::Resolution>& GetResolutions() const { return mResolutions; }

    /// Takes in the window's present size and tells everything that depends on it.
    void UpdateResolution();
    /// Height over width.
    float GetAspectRatio() const { return mAspectRatio; }

    // In world units.
    Vec2 GetBasicGameResolution() const;
    Vec2 GetBasicGameSize() const;
    /// The area in which the game is shown.
    Vec2 GetGameSize() const;
    /// The whole view.
    Vec2 GetGamePlusBordersSize() const;

    // In pixels.
    float GetScreenWidth() const { return ScreenSize().x; }
    float GetScreenHeight() const { return ScreenSize().y; }
    float GetScreenWithoutBordersWidth() const { return ScreenSizeWithoutBorders().x; }
    float GetScreenWithoutBordersHeight() const { return ScreenSizeWithoutBorders().y; }
    float GetBlackBorderX() const { return (GetScreenWidth() - GetScreenWithoutBordersWidth()) / 2; }
    float GetBlackBorderY() const { return (GetScreenHeight() - GetScreenWithoutBordersHeight()) / 2; }

private:
    static Vec2 ScreenSize();
    Vec2 ScreenSizeWithoutBorders() const;
    bool IsTallerThanGame() const;

    std::vector<engine::Resolution> mResolutions;
    int mCurrentResolutionIndex = 0;
    bool mFullscreen = true;
    Vec2 mViewport;
    float mAspectRatio;
};
