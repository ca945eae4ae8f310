#pragma once

#include "hud/curtain/hud_background_texture.h"

/// A curtain that slowly swells and shrinks.
class JX_HudBackgroundTextureChallenge : public JX_HudBackgroundTexture {
public:
    static void Describe(engine::Schema<JX_HudBackgroundTextureChallenge>& schema);

    void OnLateUpdate() override;

private:
    float scalingSize = 15;
};
