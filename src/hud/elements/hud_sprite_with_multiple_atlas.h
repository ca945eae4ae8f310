#pragma once

#include <string>

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "hud/elements/hud_sprite_element.h"

/// A large sprite on the HUD, which idles once its opening animation has ended.
class JX_HudSpriteWithMultipleAtlas : public HudSpriteElement<JX_GraphicsSpriteWithMultipleAtlas> {
public:
    static void Describe(engine::Schema<JX_HudSpriteWithMultipleAtlas>& schema);

    void OnUpdate() override;

private:
    std::string initialAnimation = "Intro";
    std::string idleAnimation = "Idle";
};
