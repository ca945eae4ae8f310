/*
 * Watches the sprite once a frame and moves it on from its opening animation to the idle one.
 */
#include "hud/elements/hud_sprite_with_multiple_atlas.h"

void JX_HudSpriteWithMultipleAtlas::Describe(engine::Schema<JX_HudSpriteWithMultipleAtlas>& schema) {
    schema.Extends<JX_HudElement>()
        .Field("initialAnimation", &JX_HudSpriteWithMultipleAtlas::initialAnimation)
        .Field("idleAnimation", &JX_HudSpriteWithMultipleAtlas::idleAnimation);
}

void JX_HudSpriteWithMultipleAtlas::OnUpdate() {
    // The name check leaves other finished animations alone, and keeps idle from being set again.
    if (isAddedToHudManager && sprite->IsAnimationDone() && sprite->GetCurrentAnimation() == initialAnimation) {
        sprite->SetAnimation(idleAnimation);
    }
}
