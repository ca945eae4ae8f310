#pragma once

#include "framework/logic/logic.h"

/// The blot on the title page. It breathes, and can swell and shrink back.
class JX_MainMenuVoid : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MainMenuVoid>& schema);

    void OnCreate() override { initialScale = Owner().LocalScale(); }
    void Reset() override;
    void OnLateUpdate() override;

    void GoInsideVoid() { targetScale = maxScale; }
    void GoOutsideVoid() { targetScale = normalScale; }
    /// Skips to the end of the swelling or shrinking.
    void Force() { currentScale = targetScale; }
    bool IsDoingAnimation() const { return currentScale != targetScale; }

private:
    float scaleVariationPerc = 0.2f;
    float scalingSpeed = 0.1f;  // radians a second
    float goInsideSpeed = 1;    // scale a second
    float goOutsideSpeed = 1;
    float maxScale = 2;
    float normalScale = 1;

    Vec3 initialScale;
    float currentScale = 1;
    float targetScale = 1;
};
