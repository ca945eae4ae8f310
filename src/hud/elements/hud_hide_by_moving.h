#pragma once

#include "hud/elements/hud_element_textured.h"

/// An element that hides by sliding out through its corner of the screen.
class JX_HudHideByMoving : public JX_HudElementTextured {
public:
    static void Describe(engine::Schema<JX_HudHideByMoving>& schema);

    void Initialize() override;
    void Reset() override;
    void OnLateUpdate() override;
    void Show() override;
    void Hide() override;
    void ForceHide() override;

    virtual void ForceShow();
    /// Takes over another element's path and speed, so that the two slide as one.
    void SlideLike(const JX_HudHideByMoving& leader);
    bool IsAnimationDone() const { return isAnimationDone; }

protected:
    virtual void CalculateHideDisplacement();
    virtual void UpdateDisplacement();
    void CalculateDisplacementSpeed();

    Vec2 currentDisplacement;
    Vec2 targetDisplacement;
    Vec2 hideDisplacement;
    float elapsedTime = 0.25f;  // seconds for a whole slide
    bool isAnimationDone = false;

private:
    void SlideTo(Vec2 displacement);

    float displacementSpeed = 0;
};
