/*
 * Fades a textured curtain by moving its material's alpha toward 0 or 1 in OnLateUpdate. Show and
 * Hide choose the target, while ForceShow and ForceHide jump straight to it. A finished fade-out
 * also hides and disables the element, and Show enables it again so that its updates resume.
 * Skipped frames and those the long-frame filter does not count leave the alpha as it is.
 */
#include "hud/curtain/hud_background_texture.h"

#include "engine/graphics/material.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/animated_uv.h"

namespace {

Vec2 BasicScreenSize() {
    return {JX_ScreenManager::Instance->screenWidthFactorInPixels,
            JX_ScreenManager::Instance->screenHeightFactorInPixels};
}

}  // namespace

void JX_HudBackgroundTexture::Describe(engine::Schema<JX_HudBackgroundTexture>& schema) {
    schema.Extends<JX_HudElementTextured>()
        .Field("transitionSpeed", &JX_HudBackgroundTexture::transitionSpeed)
        .Field("defaultShow", &JX_HudBackgroundTexture::defaultShow)
        .Field("fixScaleToScreenSize", &JX_HudBackgroundTexture::fixScaleToScreenSize)
        .Field("onlyViewportSize", &JX_HudBackgroundTexture::onlyViewportSize)
        .Field("ignoreAutoRotation", &JX_HudBackgroundTexture::ignoreAutoRotation)
        .Field("ignoreTimeScale", &JX_HudBackgroundTexture::ignoreTimeScale);
}

void JX_HudBackgroundTexture::Initialize() {
    JX_HudElementTextured::Initialize();
    if (const auto animation = GetComponent<AnimatedUV>()) animation->Initialize();
    if (defaultShow) {
        ForceShow();
    } else {
        ForceHide();
    }
    skipThisFrame = 0;
    ForgetLongFrames();
}

void JX_HudBackgroundTexture::Reset() {
    JX_HudElementTextured::Reset();
    ForgetLongFrames();
}

void JX_HudBackgroundTexture::Show() {
    JX_HudElementTextured::Show();
    Enable();
    isHiding = false;
}

void JX_HudBackgroundTexture::ForceShow() {
    // The qualified call keeps a subclass's Show from running here; the one in JX_HudLoading would
    // also fade out the sound effects.
    JX_HudBackgroundTexture::Show();
    SetAlpha(1);
}

void JX_HudBackgroundTexture::ForceHide() {
    JX_HudElementTextured::Hide();
    Disable();
    isHiding = false;
    SetAlpha(0);
}

void JX_HudBackgroundTexture::OnLateUpdate() {
    if (skipThisFrame > 0) {
        --skipThisFrame;
    } else if (!hidden) {
        StepFade();
    }
    JX_HudElementTextured::OnLateUpdate();
}

// MoveTowards stops exactly at the target, so the comparisons can be exact. On arrival the code
// falls through and finishes in the same frame; a Hide at alpha 0 finishes on its first step.
void JX_HudBackgroundTexture::StepFade() {
    const float target = isHiding ? 0 : 1;
    if (currentAlpha != target) {
        if (!longFrames.Counts(engine::DeltaTime())) return;
        SetAlpha(engine::MoveTowards(currentAlpha, target, FadeSpeed() * engine::DeltaTime()));
        if (currentAlpha != target) return;
    }
    // Each fade starts with a fresh filter, so long frames met in one do not count toward the
    // next.
    ForgetLongFrames();
    if (isHiding) {
        JX_HudElementTextured::Hide();
        Disable();
    }
}

float JX_HudBackgroundTexture::FadeSpeed() const {
    // Dividing by the time scale cancels the scaling of the frame time: at speed 1 and scale 0.5
    // this gives 2 for each game second, which is 1 for each real second. At scale 0 the division
    // is avoided and the fade stands still.
    if (!ignoreTimeScale) return transitionSpeed;
    return engine::TimeScale() == 0 ? 0 : transitionSpeed / engine::TimeScale();
}

void JX_HudBackgroundTexture::ForgetLongFrames() {
    longFrames = LongFrameFilter(kLongFrameSeconds, LongFrames::PastLimit);
}

void JX_HudBackgroundTexture::SetAlpha(float alpha) {
    currentAlpha = alpha;
    GetMaterial(/*shared=*/false).SetAlpha(alpha);
}

void JX_HudBackgroundTexture::SetScale() {
    if (!fixScaleToScreenSize) return;
    const Vec2 size = onlyViewportSize ? BasicScreenSize() : JX_ConfigurationManager::GetInstance()->GetGameSize();
    Owner().SetLocalScale(Vec3(size + 1.0f, 1));
}

void JX_HudBackgroundTexture::SetRotation() {
    if (!ignoreAutoRotation) JX_HudElementTextured::SetRotation();
}

void JX_HudBackgroundTexture::SetClickQuad() {
    quad = ClickQuadAround(Owner().Position(), meshDimensions * Vec2(Owner().LocalScale()));
}
