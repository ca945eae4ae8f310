/*
 * Moves a ball's scale towards a target, after a random wait that can keep the balls from changing
 * in step. The palette gives the start with ForceScale and the goal with SetTargetScale; OnUpdate
 * then does the moving while the ball is on the HUD, and HasFinishedChangingScale tells the
 * palette when to go on.
 */
#include "hud/palette/hud_color.h"

#include "hud/palette/hud_palette.h"

void JX_HudColor::Describe(engine::Schema<JX_HudColor>& schema) {
    schema.Extends<JX_HudElementTextured>().Field("color", &JX_HudColor::color);
}

void JX_HudColor::Reset() {
    JX_HudElementTextured::Reset();
    DisableAutoScaling();
    Disable();
    Hide();
}

void JX_HudColor::Enable() {
    JX_HudElementTextured::Enable();
    SetDrawn(true);
}

void JX_HudColor::Disable() {
    JX_HudElementTextured::Disable();
    SetDrawn(false);
}

void JX_HudColor::ForceScale(float scale) {
    currentScale = targetScale = scale;
    Owner().SetLocalScale({scale, scale, 1});
}

void JX_HudColor::SetTargetScale(float scale) {
    targetScale = scale;
    waitTime = engine::RandomRange(0, JX_HudPalette::Instance->maxBallRandomWaitTime);
    elapsedTime = 0;
}

void JX_HudColor::SetAutoScaling(float factor, float speed) {
    // Keeps the phase of a running throb, so a repeated call does not start it afresh.
    autoScaling = {factor, speed, autoScaling ? autoScaling->phase : Pulse()};
}

void JX_HudColor::OnUpdate() {
    if (isAddedToHudManager) UpdateScale();
}

void JX_HudColor::UpdateScale() {
    if (elapsedTime <= waitTime) {
        elapsedTime += engine::DeltaTime();
        return;
    }
    const float step = JX_HudPalette::Instance->GetCurrentGrowSpeed() * engine::DeltaTime();
    currentScale = engine::MoveTowards(currentScale, targetScale, step);
    // A throb adds to normalScale, and currentScale only weighs its growth: a growth of 0.1 at
    // currentScale 2 gives 1.2.
    const float scale = autoScaling ? JX_HudPalette::normalScale + autoScaling->Advance() * currentScale : currentScale;
    Owner().SetLocalScale({scale, scale, 1});
}
