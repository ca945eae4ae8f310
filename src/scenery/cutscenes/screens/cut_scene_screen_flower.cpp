/*
 * Makes a screen drift by a small step each update until it is hidden. The step is the screen's
 * own position turned by currentAngle, so its direction goes round while its length depends on the
 * distance from the origin.
 */
#include "scenery/cutscenes/screens/cut_scene_screen_flower.h"

#include <numbers>

namespace {
constexpr float kStepsPerSecond = 60;
}

void JX_CutSceneScreenFlower::Describe(engine::Schema<JX_CutSceneScreenFlower>& schema) {
    using Self = JX_CutSceneScreenFlower;
    schema.Extends<JX_CutSceneScreen>()
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("radiumFactor", &Self::radiumFactor);
}

void JX_CutSceneScreenFlower::Reset() {
    JX_CutSceneScreen::Reset();
    currentAngle = 0;
}

void JX_CutSceneScreenFlower::OnUpdate() {
    if (!IsInitialized() || hidden) return;
    currentAngle = std::fmod(currentAngle + rotationSpeed * engine::DeltaTime(), 2 * std::numbers::pi_v<float>);
    const Vec3 turned =
        engine::Euler(0, 0, currentAngle * engine::kRadiansToDegrees) * Vec3(Vec2(Owner().Position()), 0);
    // At a distance of 10, a radiumFactor of 0.006 gives 10 * 0.006 * 60 = 3.6 units a second,
    // whatever the frame rate.
    Owner().Move(turned * radiumFactor * kStepsPerSecond * engine::DeltaTime());
}
