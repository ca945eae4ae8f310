#pragma once

#include "engine/graphics/multi_atlas_sprite.h"
#include "framework/graphics/graphics_animation.h"

/// Drives the multi-atlas sprite on its object. Every request starts its animation afresh.
class JX_GraphicsSpriteWithMultipleAtlas : public GraphicsAnimation {
public:
    static void Describe(engine::Schema<JX_GraphicsSpriteWithMultipleAtlas>& schema);

    void OnCreate() override { Bind(); }
    void Initialize() override;
    void Reset() override;
    /// Shows nothing until an animation is played, unless the sprite has one of its own to start with.
    void Enable() override;
    void Disable() override;
    void Pause() override;
    void Unpause() override;
    bool IsAutomaticallyActivated() const override { return true; }

    void ReverseAnimation(bool reverse);
    // On the materials of all the atlases.
    void SetColor(Color color) { SetColor("_Color", color); }
    void SetColor(std::string_view colorName, Color color);
    void SetFloat(std::string_view floatName, float value);
    void SetTextureOffset(std::string_view textureName, Vec2 offset);

    float GetWidth() const { return spriteWidth; }
    float GetHeight() const { return spriteHeight; }
    Ref<engine::MultiAtlasSprite> GetSprite() const { return sprite; }

private:
    void Bind();
    void HideSubSprites();

    Ref<engine::Sprite> CurrentSprite() const override { return sprite->Current(); }
    bool Play(std::string_view animation, engine::PlayDirection direction) override;
    std::string NextAnimation() const override { return sprite->NextClipName(); }

    Ref<engine::MultiAtlasSprite> sprite;
    float spriteWidth = 0;
    float spriteHeight = 0;
};
