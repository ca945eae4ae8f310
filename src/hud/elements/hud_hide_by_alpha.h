/*
 * Offers animated changes through Show, Hide and HideCompletely, and immediate ones through the
 * Force methods, which also serve as the end of each fade.
 */
#pragma once

#include "hud/elements/hud_element_textured.h"

/// An element that fades: to a dim but still usable look when hidden, or away altogether.
class JX_HudHideByAlpha : public JX_HudElementTextured {
public:
    static void Describe(engine::Schema<JX_HudHideByAlpha>& schema);

    void Reset() override;
    // Removal can't wait for a fade, since OnLateUpdate steps it only while the element is on the
    // HUD.
    void OnRemovedFromHudManager() override { ForceHideCompletely(); }
    void OnLateUpdate() override;
    void Show() override;
    void Hide() override { StartHiding(Fade::Dim); }
    void ForceHide() override;

    virtual void ForceShow();
    void HideCompletely() { StartHiding(Fade::Away); }
    void ForceHideCompletely();

    bool IsAnimationDone() const { return isAnimationDone; }
    bool IsHidingCompletely() const { return fade == Fade::Away; }

private:
    // In leads to alphaWhenShow, Dim to alphaWhenHidden and Away to 0.
    enum class Fade { In, Dim, Away };

    void StartHiding(Fade kind);
    void StepFade();
    void SetCurrentAlpha(float alpha);
    void StopDrawing();

    Fade fade = Fade::In;
    float currentAlpha = 0;
    float alphaWhenHidden = 0.5f;
    float alphaWhenShow = 1;
    float hideSpeed = 1.5f;  // alpha a second
    float showSpeed = 2.5f;
    bool useSharedMaterial = true;
    bool isAnimationDone = false;
};
