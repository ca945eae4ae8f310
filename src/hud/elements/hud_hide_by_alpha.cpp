/*
 * Fades the element by moving currentAlpha towards a target once a frame and writing it to the
 * material. Show, Hide and HideCompletely choose the target through fade; StepFade carries the
 * fade on and ends it in the matching Force method, which settles the flags and the drawing. A
 * hiding fade sets hidden at its end and not at its start, because OnLateUpdate steps the alpha
 * only while hidden is false.
 */
#include "hud/elements/hud_hide_by_alpha.h"

#include "engine/graphics/material.h"

void JX_HudHideByAlpha::Describe(engine::Schema<JX_HudHideByAlpha>& schema) {
    schema.Extends<JX_HudElementTextured>()
        .Field("alphaWhenHidden", &JX_HudHideByAlpha::alphaWhenHidden)
        .Field("alphaWhenShow", &JX_HudHideByAlpha::alphaWhenShow)
        .Field("hideSpeed", &JX_HudHideByAlpha::hideSpeed)
        .Field("showSpeed", &JX_HudHideByAlpha::showSpeed)
        .Field("useSharedMaterial", &JX_HudHideByAlpha::useSharedMaterial);
}

void JX_HudHideByAlpha::Reset() {
    JX_HudElementTextured::Reset();
    if (isAddedToHudManager) ForceShow();
}

void JX_HudHideByAlpha::Show() {
    JX_HudElementTextured::Show();
    Enable();
    fade = Fade::In;
    isAnimationDone = false;
}

void JX_HudHideByAlpha::StartHiding(Fade kind) {
    if (!hidden) {
        SetDrawn(true);
    } else if (currentAlpha == 0) {
        StopDrawing();
    }
    fade = kind;
    isAnimationDone = false;
}

void JX_HudHideByAlpha::ForceShow() {
    JX_HudElementTextured::Show();
    SetCurrentAlpha(alphaWhenShow);
    if (fade == Fade::Away) fade = Fade::In;
    isAnimationDone = true;
}

void JX_HudHideByAlpha::ForceHide() {
    hidden = isAnimationDone = true;
    fade = Fade::In;
    SetCurrentAlpha(alphaWhenHidden);
    // A dimmed element stays drawn, unless its hidden look has no opacity or it is off the HUD.
    if (currentAlpha == 0 || !isAddedToHudManager) StopDrawing();
}

void JX_HudHideByAlpha::ForceHideCompletely() {
    Disable();
    hidden = isAnimationDone = true;
    // Away is kept after the fade has ended, so IsHidingCompletely stays true until the element is
    // shown or hidden in the other way.
    fade = Fade::Away;
    SetCurrentAlpha(0);
    StopDrawing();
}

void JX_HudHideByAlpha::OnLateUpdate() {
    if (isAddedToHudManager && !hidden) StepFade();
    JX_HudElementTextured::OnLateUpdate();
}

void JX_HudHideByAlpha::StepFade() {
    const float target = fade == Fade::In ? alphaWhenShow : fade == Fade::Dim ? alphaWhenHidden : 0;
    if (currentAlpha == target) return;
    const float speed = fade == Fade::In ? showSpeed : hideSpeed;
    SetCurrentAlpha(engine::MoveTowards(currentAlpha, target, speed * engine::DeltaTime()));
    // The end is found by equality, so MoveTowards has to land exactly on the target. With the
    // default values, dimming from 1 to 0.5 at 1.5 a second takes a third of a second.
    if (currentAlpha != target) return;

    switch (fade) {
        case Fade::In: return ForceShow();
        case Fade::Dim: return ForceHide();
        case Fade::Away: return ForceHideCompletely();
    }
}

void JX_HudHideByAlpha::SetCurrentAlpha(float alpha) {
    currentAlpha = alpha;
    GetMaterial(useSharedMaterial).SetColor(hud::FaderColor(alpha));
}

void JX_HudHideByAlpha::StopDrawing() {
    SetDrawn(false);
    // Whatever else is drawn with the material must not stay invisible.
    if (useSharedMaterial) GetMaterial(useSharedMaterial).SetColor(hud::FaderColor(alphaWhenShow));
}
