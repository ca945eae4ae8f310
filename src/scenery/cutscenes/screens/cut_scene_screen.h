/*
 * Keeps the direction of a fade apart from whether it is over. Show, Hide and HideCompletely start
 * a fade that later updates carry out, while the Force methods finish it within the call by going
 * straight to Arrive.
 */
#pragma once

#include "framework/logic/logic.h"

/// One picture of a cut-scene, which fades in and out. Every reset hides it.
class JX_CutSceneScreen : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_CutSceneScreen>& schema);

    void UpdateLogic() override;

    void Show();
    /// To `alphaWhenHidden`.
    void Hide() { FadeOut(Fade::Dim); }
    void HideCompletely() { FadeOut(Fade::Away); }
    void ForceShow() {
        // Needed first, because Arrive can switch the drawing off but not on.
        Show();
        Arrive();
    }
    void ForceHide() {
        fade = Fade::Dim;
        Arrive();
    }
    void ForceHideCompletely() {
        fade = Fade::Away;
        Arrive();
    }

    bool IsAnimationDone() const { return isAnimationDone; }
    // Stays true after the fade has ended, until another kind is chosen.
    bool IsHidingCompletely() const { return fade == Fade::Away; }

protected:
    virtual void SetDrawn(bool drawn);
    virtual void SetCurrentAlpha(float alpha);

    // Set when a fade out arrives, not when it starts, so subclasses that test it keep moving
    // while the picture fades.
    bool hidden = false;

private:
    enum class Fade { In, Dim, Away };

    float TargetAlpha() const;
    void FadeOut(Fade kind);
    void Arrive();

    float alphaWhenHidden = 0;
    float alphaWhenShow = 1;
    float hideSpeed = 1.5f;  // alpha a second
    float showSpeed = 2.5f;
    bool useSharedMaterial = true;

    Fade fade = Fade::In;
    float currentAlpha = 0;
    bool isAnimationDone = false;
};
