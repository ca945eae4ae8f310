/*
 * Slides a blot along the line from a centre to its starting place, while its scale swings.
 * Initialize records direction, distance and scale; from then on the position follows from
 * distanceToScreenCenter alone, which OnUpdate moves toward a target set as a share of the
 * starting distance.
 */
#include "scenery/cutscenes/screens/cut_scene_screen_void.h"

void JX_CutSceneScreenVoid::Describe(engine::Schema<JX_CutSceneScreenVoid>& schema) {
    using Self = JX_CutSceneScreenVoid;
    schema.Extends<JX_CutSceneScreen>()
        .Field("centralPosition", &Self::centralPosition)
        .Field("moveSpeedShow", &Self::moveSpeedShow)
        .Field("moveSpeedHide", &Self::moveSpeedHide)
        .Field("scaleVariationPerc", &Self::scaleVariationPerc)
        .Field("scalingSpeed", &Self::scalingSpeed);
}

void JX_CutSceneScreenVoid::Initialize() {
    JX_CutSceneScreen::Initialize();
    const Vec2 offset = Vec2(Owner().Position()) - centralPosition;
    initialDistanceToScreenCenter = glm::length(offset);
    moveDirection = engine::Normalized(offset);
    initialScale = Owner().LocalScale();
}

void JX_CutSceneScreenVoid::Reset() {
    JX_CutSceneScreen::Reset();
    speedRelativeFactor = 1;
    // Comes before ForceToTargetDistance, which copies the target into the present distance.
    SetTargetDistanceToScreenCenter(1);
    ForceToTargetDistance();
}

void JX_CutSceneScreenVoid::ForceToTargetDistance() {
    distanceToScreenCenter = targetDistanceToScreenCenter;
    UpdatePosition();
}

void JX_CutSceneScreenVoid::OnUpdate() {
    if (!IsInitialized() || hidden) return;
    // Starting 40 units out, a target share of 0.5 means 20: the blot creeps in at 10 a second and
    // takes 2 seconds. Sent back to 1, it covers the same way at 30 a second.
    const float speed = distanceToScreenCenter < targetDistanceToScreenCenter ? moveSpeedHide : moveSpeedShow;
    distanceToScreenCenter = engine::MoveTowards(distanceToScreenCenter, targetDistanceToScreenCenter,
                                                 speed * speedRelativeFactor * engine::DeltaTime());
    UpdatePosition();
    // Always worked out from initialScale, so the swing does not build up; a variation of 0.2
    // keeps it between 0.8 and 1.2 times that scale.
    Owner().SetLocalScale(initialScale * (1 + scaleVariationPerc * std::sin(engine::GameTime() * scalingSpeed)));
}
