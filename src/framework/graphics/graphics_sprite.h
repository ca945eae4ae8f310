/*
 * Declares a component that plays clips on one engine sprite, learns when they end, and sets its
 * size and colour. `Bind` finds the sprite when the object is created; the methods that forward to
 * it do so without a null check, so they must not be called earlier.
 */
#pragma once

#include "framework/graphics/graphics_animation.h"

/// Drives the sprite on its object. Asking for the animation that is already playing lets it run on.
class JX_GraphicsSprite : public GraphicsAnimation {
public:
    static void Describe(engine::Schema<JX_GraphicsSprite>& schema);

    void OnCreate() override { Bind(); }
    void Initialize() override;
    void Enable() override;
    void Disable() override;
    void Pause() override;
    void Unpause() override;

    void StopAnimation() { sprite->Stop(); }
    void SetColor(Color color) { sprite->SetColor(color); }
    float GetWidth() const { return sprite->Width(); }
    float GetHeight() const { return sprite->Height(); }
    void SetWidth(float width) { sprite->SetWidth(width); }
    void SetHeight(float height) { sprite->SetHeight(height); }
    void ResetToDefaultDimensions() { sprite->SetSize({defaultWidth, defaultHeight}); }
    Ref<engine::Sprite> GetSprite() const { return sprite; }

    // When false, a pause marks only the component as paused and the sprite plays on.
    bool pauseSpriteOnPause = true;

private:
    void Bind();
    bool BelongsToMultipleAtlas() const;

    Ref<engine::Sprite> CurrentSprite() const override { return sprite; }
    bool Play(std::string_view animation, engine::PlayDirection direction) override;
    std::string NextAnimation() const override { return sprite->NextClipName(); }

    Ref<engine::Sprite> sprite;
    // Both sizes are taken when the sprite is first bound, and `ResetToDefaultDimensions` puts
    // them back.
    float defaultWidth = 0;
    float defaultHeight = 0;
};
