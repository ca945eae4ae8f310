/*
 * Animates one textured layer through its scale. Show and Hide set a target, and each unpaused
 * late update moves the current scale toward it and hides the layer once both are zero. ForceShow
 * and ForceHide skip the transition.
 */
#include "hud/focus/hud_light_spark_element.h"

#include "framework/world/game_world_manager.h"

void JX_HudLightSparkElement::Reset() {
    JX_HudElementTextured::Reset();
    currentRotation = 0;
    ForceHide();
}

void JX_HudLightSparkElement::Show() {
    JX_HudElementTextured::Show();
    targetScale = parameters.baseScale;
}

void JX_HudLightSparkElement::Hide() {
    targetScale = 0;
    // Nothing is left to shrink, so the layer goes now and does not wait for an unpaused update.
    if (currentScale == 0) ForceHide();
}

void JX_HudLightSparkElement::ForceShow() {
    Show();
    currentScale = targetScale;
    SetScale();
}

void JX_HudLightSparkElement::ForceHide() {
    JX_HudElementTextured::Hide();
    currentScale = targetScale = 0;
    SetScale();
}

void JX_HudLightSparkElement::OnLateUpdate() {
    if (!isAddedToHudManager || hidden) return;
    JX_HudElementTextured::OnLateUpdate();
    if (!JX_GameWorldManager::Instance->IsPaused()) Animate();
    Owner().Rotate({0, 0, currentRotation});
}

void JX_HudLightSparkElement::Animate() {
    currentRotation += parameters.rotationSpeed * engine::DeltaTime();
    const bool shrinks = targetScale < currentScale;
    const float speed = shrinks ? parameters.scalingTransitionSpeedHide : parameters.scalingTransitionSpeedShow;
    currentScale = engine::MoveTowards(currentScale, targetScale, speed * engine::DeltaTime());
    SetScale();
    if (currentScale == 0 && targetScale == 0) ForceHide();
}

void JX_HudLightSparkElement::SetScale() {
    // With a scale of 2 and an amount of 0.1 the result swings between 1.8 and 2.2; a zero scale
    // stays zero.
    const float scale = currentScale * (1 + parameters.autoScalingAmount * std::sin(engine::GameTime()));
    Owner().SetLocalScale({scale, scale, 1});
}
