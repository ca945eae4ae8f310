#pragma once

#include "hud/elements/hud_sprite.h"

/// The stars that twinkle around the loading ball.
class JX_HudLoadingStars : public JX_HudSprite {
public:
    static inline Ref<JX_HudLoadingStars> Instance;

    void OnCreate() override { Instance = this; }
    void SetPosition() override;
    void Sync(Ref<JX_HudElement> source) override;
};
