/*
 * Drives a sprite made of several sub-sprites. Clips and pausing go through the multi-atlas
 * sprite, while hiding and material settings loop over the sub-sprites. `Bind` must run first,
 * since the sprite is used without a null check.
 */
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"

#include "engine/graphics/material.h"

void JX_GraphicsSpriteWithMultipleAtlas::Describe(engine::Schema<JX_GraphicsSpriteWithMultipleAtlas>& schema) {
    schema.Extends<GraphicsAnimation>()
        .Field("spriteWidth", &JX_GraphicsSpriteWithMultipleAtlas::spriteWidth)
        .Field("spriteHeight", &JX_GraphicsSpriteWithMultipleAtlas::spriteHeight);
}

void JX_GraphicsSpriteWithMultipleAtlas::Initialize() {
    JX_GraphicsComponent::Initialize();
    Bind();
}

void JX_GraphicsSpriteWithMultipleAtlas::Bind() {
    sprite = GetComponent<engine::MultiAtlasSprite>();
    // A second call from `Initialize` replaces the callback with an equal one, so completion is
    // still reported once.
    sprite->onComplete = [this] { AnimationDone(); };
}

void JX_GraphicsSpriteWithMultipleAtlas::Reset() {
    // Set directly because `Enable` would also hide the sub-sprites and start the first clip. The
    // base then resumes the sprite and may play the default animation.
    isEnabled = true;
    GraphicsAnimation::Reset();
}

void JX_GraphicsSpriteWithMultipleAtlas::Enable() {
    isEnabled = true;
    // Hiding comes first, so that no sub-sprite from an earlier clip stays visible beside the new
    // one.
    HideSubSprites();
    sprite->PlayFirstClip();
}

void JX_GraphicsSpriteWithMultipleAtlas::Disable() {
    isEnabled = false;
    HideSubSprites();
}

void JX_GraphicsSpriteWithMultipleAtlas::HideSubSprites() {
    for (const auto subSprite : sprite->Sprites()) subSprite->Owner().SetActive(false);
}

void JX_GraphicsSpriteWithMultipleAtlas::Pause() {
    JX_GraphicsComponent::Pause();
    sprite->Pause();
}

void JX_GraphicsSpriteWithMultipleAtlas::Unpause() {
    JX_GraphicsComponent::Unpause();
    sprite->Resume();
}

bool JX_GraphicsSpriteWithMultipleAtlas::Play(std::string_view animation, engine::PlayDirection direction) {
    // Forward requests go to `Play` as well, so a caller that repeats its request every frame
    // would hold the clip at its start.
    return sprite->Play(animation, direction);
}

void JX_GraphicsSpriteWithMultipleAtlas::ReverseAnimation(bool reverse) {
    // With no current sprite the request is dropped, not kept for the next clip.
    if (const auto current = CurrentSprite()) {
        current->SetDirection(reverse ? engine::PlayDirection::Reverse : engine::PlayDirection::Forward);
    }
}

void JX_GraphicsSpriteWithMultipleAtlas::SetColor(std::string_view colorName, Color color) {
    // Setting only the current sub-sprite would leave the others with the old colour when a clip
    // shows them.
    for (const auto subSprite : sprite->Sprites()) subSprite->OwnMaterial()->SetColor(colorName, color);
}

void JX_GraphicsSpriteWithMultipleAtlas::SetFloat(std::string_view floatName, float value) {
    for (const auto subSprite : sprite->Sprites()) subSprite->OwnMaterial()->SetFloat(floatName, value);
}

void JX_GraphicsSpriteWithMultipleAtlas::SetTextureOffset(std::string_view textureName, Vec2 offset) {
    for (const auto subSprite : sprite->Sprites()) subSprite->OwnMaterial()->SetTextureOffset(textureName, offset);
}
