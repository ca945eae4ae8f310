#pragma once

#include "scenery/backdrops/background_moving.h"

namespace engine {
class MeshRenderer;
}

/// A parallax layer that suits a level of any size: its picture repeats sideways as far as the view reaches, and its
/// height is measured from the middle of the view, where it stays but for sinking a little as the camera climbs.
class BackdropLayer : public BackgroundMoving {
public:
    static void Describe(engine::Schema<BackdropLayer>& schema);

    void Initialize() override;
    void OnLateUpdate() override;
    void MoveBackground() override;

private:
    void MeasureLevel();
    void CoverView(Vec2 camera);

    Vec2 drift{};          // units per second
    Vec2 sway{};           // units
    float swayPeriod = 8;  // seconds
    /// Also repeats upwards, as rain does, and so has no horizon to keep in view.
    bool isWeather = false;

    Ref<engine::MeshRenderer> renderer;
    Vec2 tileSize{};
    Vec2 drifted{};
    float swayPhase = 0;  // cycles
    float middleHeight = 0;
    float halfHeight = 1;
};
