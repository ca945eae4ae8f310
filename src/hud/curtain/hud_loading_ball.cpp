/*
 * Spins the ball while it is drawn and keeps its angle between frames, so the spin resumes where
 * it stopped until Reset returns it to 0.
 */
#include "hud/curtain/hud_loading_ball.h"

#include "framework/camera/configuration_manager.h"

void JX_HudLoadingBall::Describe(engine::Schema<JX_HudLoadingBall>& schema) {
    schema.Extends<JX_HudElementTextured>().Field("rotationSpeed", &JX_HudLoadingBall::rotationSpeed);
}

void JX_HudLoadingBall::Reset() {
    JX_HudElementTextured::Reset();
    ForceHide();
    currentRotation = 0;
}

void JX_HudLoadingBall::UpdateJustRotation() {
    // Wrapping at a full turn keeps the angle small, so that a long spin loses no float precision.
    if (IsDrawn()) currentRotation = std::fmod(currentRotation + rotationSpeed * engine::DeltaTime(), 2 * engine::kPi);
    JX_HudElementTextured::SetRotation();
    Spin(currentRotation);
}

void JX_HudLoadingBall::SetPosition() {
    const Vec2 view = JX_ConfigurationManager::GetInstance()->GetGamePlusBordersSize();
    Owner().SetPosition(AddAttachToScreenOffset(AlignedPosition(view)));
}

void JX_HudLoadingBall::Sync(Ref<JX_HudElement> source) {
    JX_HudElementTextured::Sync(source);
    // Takes over the source's rotation as well, so that both show the same angle.
    Owner().SetRotation(source->Owner().Rotation());
}
