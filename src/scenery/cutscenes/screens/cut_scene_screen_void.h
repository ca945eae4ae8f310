#pragma once

#include "scenery/cutscenes/screens/cut_scene_screen.h"

/// A blot of the Void that creeps toward a centre and back, and breathes.
class JX_CutSceneScreenVoid : public JX_CutSceneScreen {
public:
    static void Describe(engine::Schema<JX_CutSceneScreenVoid>& schema);

    void Initialize() override;
    void Reset() override;
    void OnUpdate() override;

    /// 1 is where it started, 0 the centre.
    void SetTargetDistanceToScreenCenter(float perc) {
        targetDistanceToScreenCenter = initialDistanceToScreenCenter * perc;
    }
    void ForceToTargetDistance();
    void SetSpeedRelativeFactor(float factor) { speedRelativeFactor = factor; }

private:
    void UpdatePosition() { Owner().SetXY(centralPosition + moveDirection * distanceToScreenCenter); }

    Vec2 centralPosition{0, 40};
    float moveSpeedShow = 10;  // units a second, inward
    float moveSpeedHide = 30;  // and outward
    float scaleVariationPerc = 0.2f;
    float scalingSpeed = 0.1f;  // radians a second

    Vec2 moveDirection{};
    Vec3 initialScale{};
    float initialDistanceToScreenCenter = 0;
    float targetDistanceToScreenCenter = 0;
    float distanceToScreenCenter = 0;
    float speedRelativeFactor = 1;
};
