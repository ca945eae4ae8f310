/*
 * Binds the engine sprite on the same object, then forwards pausing and playing to it. Showing and
 * hiding apply only to a sprite that stands alone, not to one below a multi-atlas sprite.
 */
#include "framework/graphics/graphics_sprite.h"

#include "engine/graphics/multi_atlas_sprite.h"

void JX_GraphicsSprite::Describe(engine::Schema<JX_GraphicsSprite>& schema) {
    schema.Extends<GraphicsAnimation>().Field("pauseSpriteOnPause", &JX_GraphicsSprite::pauseSpriteOnPause);
}

void JX_GraphicsSprite::Initialize() {
    JX_GraphicsComponent::Initialize();
    Bind();
}

void JX_GraphicsSprite::Bind() {
    // Both `OnCreate` and `Initialize` come here. Measuring again would turn a size changed in
    // between into the default.
    if (sprite) return;
    sprite = GetComponent<engine::Sprite>();
    sprite->onComplete = [this] { AnimationDone(); };
    defaultWidth = sprite->Width();
    defaultHeight = sprite->Height();
}

void JX_GraphicsSprite::Enable() {
    if (!BelongsToMultipleAtlas()) JX_GraphicsComponent::Enable();
}

void JX_GraphicsSprite::Disable() {
    if (!BelongsToMultipleAtlas()) JX_GraphicsComponent::Disable();
}

void JX_GraphicsSprite::Pause() {
    JX_GraphicsComponent::Pause();
    if (pauseSpriteOnPause) sprite->Pause();
}

void JX_GraphicsSprite::Unpause() {
    JX_GraphicsComponent::Unpause();
    // The base `Reset` calls `Unpause`, so the sprite must be bound before the first reset.
    if (pauseSpriteOnPause) sprite->Resume();
}

bool JX_GraphicsSprite::BelongsToMultipleAtlas() const {
    const auto parent = Owner().Parent();
    return parent && parent->GetComponent<engine::MultiAtlasSprite>();
}

bool JX_GraphicsSprite::Play(std::string_view animation, engine::PlayDirection direction) {
    // A forward request may be repeated every frame without restarting the clip; a reverse one
    // goes to the plain `Play`.
    return direction == engine::PlayDirection::Forward ? sprite->KeepPlaying(animation)
                                                       : sprite->Play(animation, direction);
}
