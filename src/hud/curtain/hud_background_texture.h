#pragma once

#include "framework/long_frame_filter.h"
#include "hud/elements/hud_element_textured.h"

/// A curtain that fades in over the whole screen, in real time. Whoever needs cover shows it and waits for IsOpaque.
class JX_HudBackgroundTexture : public JX_HudElementTextured {
public:
    static void Describe(engine::Schema<JX_HudBackgroundTexture>& schema);

    void Initialize() override;
    void Reset() override;
    void OnLateUpdate() override;
    void SetScale() override;
    void SetRotation() override;
    void SetClickQuad() override;

    /// Fades in from whatever alpha the curtain has.
    void Show() override;
    void Hide() override { isHiding = true; }
    void ForceShow();
    void ForceHide() override;
    void SkipFrames(int count) { skipThisFrame = count; }

    bool IsOpaque() const { return !hidden && currentAlpha >= 1; }
    bool IsClear() const { return currentAlpha <= 0 || !IsDrawn(); }
    /// Shown or fading in.
    bool IsActive() const { return !isHiding && !hidden; }

protected:
    /// Alpha for each second of game time.
    virtual float FadeSpeed() const;

    bool isHiding = false;

private:
    static constexpr float kLongFrameSeconds = 0.1f;

    void StepFade();
    void ForgetLongFrames();
    void SetAlpha(float alpha);

    float currentAlpha = 0;
    float transitionSpeed = 1;  // alpha a second
    bool defaultShow = false;
    bool fixScaleToScreenSize = true;
    bool onlyViewportSize = true;
    bool ignoreAutoRotation = false;
    bool ignoreTimeScale = true;

    // A loading hitch must not make the fade jump, but a machine that is always slow must still get through it.
    LongFrameFilter longFrames{kLongFrameSeconds, LongFrames::PastLimit};

    int skipThisFrame = 0;
};
