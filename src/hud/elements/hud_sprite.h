#pragma once

#include "framework/graphics/graphics_sprite.h"
#include "hud/elements/hud_sprite_element.h"

/// A sprite that idles on the HUD.
class JX_HudSprite : public HudSpriteElement<JX_GraphicsSprite> {
public:
    void OnAddedToHudManager() override;
    void Sync(Ref<JX_HudElement> source) override;
};
