#pragma once

#include "hud/controls/hud_control.h"

/// The jump button. Each press is one jump; holding it stops the Zezo from bouncing.
class JX_HudJump : public HudControl {
public:
    static inline Ref<JX_HudJump> Instance;

    static void Describe(engine::Schema<JX_HudJump>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void ApplyHudElementEffects() override;

private:
    float iPadPositionYDisplacement = 10;
};
