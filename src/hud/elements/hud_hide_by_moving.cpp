/*
 * Slides the element between its place and a hidden offset. Show and Hide set targetDisplacement,
 * UpdateDisplacement brings currentDisplacement closer to it once a frame, and OnLateUpdate adds
 * the result to the object's position. The Force methods set both displacements at once and so
 * skip the slide.
 */
#include "hud/elements/hud_hide_by_moving.h"

#include "hud/hud_manager.h"

void JX_HudHideByMoving::Describe(engine::Schema<JX_HudHideByMoving>& schema) {
    schema.Extends<JX_HudElementTextured>().Field("elapsedTime", &JX_HudHideByMoving::elapsedTime);
}

void JX_HudHideByMoving::Initialize() {
    JX_HudElementTextured::Initialize();
    CalculateHideDisplacement();
    // The speed is derived from the displacement, so it has to come second.
    CalculateDisplacementSpeed();
    elapsedTime = JX_HudManager::Instance->DefaultHideElapsedTime;
}

void JX_HudHideByMoving::Reset() {
    JX_HudElementTextured::Reset();
    if (isAddedToHudManager) ForceShow();
}

void JX_HudHideByMoving::CalculateHideDisplacement() {
    const Vec2 margins(clickQuadOffsetLeft + clickQuadOffsetRight, clickQuadOffsetTop + clickQuadOffsetBottom);
    // The path is the scaled mesh plus its click margins: scale 2, a mesh of 1 by 0.5 and side
    // offsets of 0.25 each give 2.5 by 1, before Outward is applied.
    hideDisplacement = Outward(alignment) * (Vec2(Owner().LocalScale()) * meshDimensions + margins);
}

void JX_HudHideByMoving::CalculateDisplacementSpeed() {
    // A path of (3, 4) is 5 long and takes 0.25 seconds at speed 20. elapsedTime must be above
    // zero.
    displacementSpeed = glm::length(hideDisplacement) / elapsedTime;
}

void JX_HudHideByMoving::SlideLike(const JX_HudHideByMoving& leader) {
    // These are copies, and Initialize works both out anew, so call this after both elements have
    // been initialized.
    hideDisplacement = leader.hideDisplacement;
    displacementSpeed = leader.displacementSpeed;
}

void JX_HudHideByMoving::Show() {
    // Acts on a change alone, so repeated calls don't restart a slide.
    if (std::exchange(hidden, false)) SlideTo({});
}

void JX_HudHideByMoving::Hide() {
    if (!std::exchange(hidden, true)) SlideTo(hideDisplacement);
}

void JX_HudHideByMoving::SlideTo(Vec2 displacement) {
    targetDisplacement = displacement;
    isAnimationDone = false;
}

void JX_HudHideByMoving::ForceShow() {
    hidden = false;
    currentDisplacement = targetDisplacement = {};
    isAnimationDone = true;
}

void JX_HudHideByMoving::ForceHide() {
    hidden = true;
    currentDisplacement = targetDisplacement = hideDisplacement;
    // Move is relative, so the position is set afresh before the offset is added.
    SetPosition();
    Owner().Move(Vec3(currentDisplacement, 0));
}

void JX_HudHideByMoving::OnLateUpdate() {
    JX_HudElementTextured::OnLateUpdate();
    if (!isAddedToHudManager) return;
    UpdateDisplacement();
    Owner().Move(Vec3(currentDisplacement, 0));
}

void JX_HudHideByMoving::UpdateDisplacement() {
    const Vec2 remaining = targetDisplacement - currentDisplacement;
    const float step = displacementSpeed * engine::DeltaTime();
    // The last step lands on the target instead of passing it, which also keeps a zero vector out
    // of Normalized.
    isAnimationDone = glm::length(remaining) <= step;
    currentDisplacement =
        isAnimationDone ? targetDisplacement : currentDisplacement + engine::Normalized(remaining) * step;
}
