#pragma once

#include "hud/elements/hud_element_textured.h"

/// The drop that circles on the loading screen.
class JX_HudLoadingBall : public JX_HudElementTextured {
public:
    static inline Ref<JX_HudLoadingBall> Instance;

    static void Describe(engine::Schema<JX_HudLoadingBall>& schema);

    void OnCreate() override { Instance = this; }
    void Reset() override;
    void SetRotation() override { UpdateJustRotation(); }
    void SetPosition() override;
    void Sync(Ref<JX_HudElement> source) override;

    /// Turns the ball without the HUD, which the splash screen does not have.
    void UpdateJustRotation();

private:
    float rotationSpeed = 0;  // radians a second
    float currentRotation = 0;
};
