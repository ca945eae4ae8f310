/*
 * Starts the idle animation on joining the HUD and copies the source's animation on Sync, where
 * the source must carry a JX_GraphicsSprite too.
 */
#include "hud/elements/hud_sprite.h"

void JX_HudSprite::OnAddedToHudManager() {
    HudSpriteElement::OnAddedToHudManager();
    sprite->SetAnimation("Idle");
}

void JX_HudSprite::Sync(Ref<JX_HudElement> source) {
    HudSpriteElement::Sync(source);
    const auto original = source->GetComponent<JX_GraphicsSprite>();
    // An animation that is already current is not set again.
    if (original->GetCurrentAnimation() != sprite->GetCurrentAnimation()) {
        sprite->SetAnimation(original->GetCurrentAnimation());
    }
}
