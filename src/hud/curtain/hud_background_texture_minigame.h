#pragma once

#include "hud/curtain/hud_loading.h"

/// A minigame's flash: a curtain that comes and goes at different speeds.
class JX_HudBackgroundTextureMinigame : public JX_HudLoading {
public:
    static void Describe(engine::Schema<JX_HudBackgroundTextureMinigame>& schema);

    // The instance stays the loading screen.
    void OnCreate() override {}

protected:
    float FadeSpeed() const override { return isHiding ? FadeOutVelocity : FadeInVelocity; }

private:
    float FadeInVelocity = 1;  // alpha a second
    float FadeOutVelocity = 1;
};
