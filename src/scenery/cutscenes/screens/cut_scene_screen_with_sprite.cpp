/*
 * Draws cut-scene screens with animated sprites in place of a plain renderer. The base class still
 * runs the fade and calls the two hooks replaced here: SetDrawn switches the sprite and its
 * animation, and SetCurrentAlpha puts the alpha into its colour. The multiple-atlas kind also
 * remembers which animation to play, and the particles follow the Zezo.
 */
#include "scenery/cutscenes/screens/cut_scene_screen_with_sprite.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/world/game_world_manager.h"

namespace {
constexpr Vec3 kInFrontOfZezo{0, 0, -0.05f};
}

void JX_CutSceneScreenWithSprite::Describe(engine::Schema<JX_CutSceneScreenWithSprite>& schema) {
    schema.Extends<JX_CutSceneScreen>().Field("spriteAnimation", &JX_CutSceneScreenWithSprite::spriteAnimation);
}

void JX_CutSceneScreenWithSprite::SetDrawn(bool drawn) {
    JX_GraphicsSprite& sprite = *GetComponent<JX_GraphicsSprite>();
    if (!drawn) return sprite.Disable();
    sprite.Enable();
    sprite.SetAnimation(spriteAnimation);
    // Show comes through here even if the sprite is already drawn, so showing it again also starts
    // the animation over.
    sprite.SetFrame(0);
}

void JX_CutSceneScreenWithSprite::SetCurrentAlpha(float alpha) {
    GetComponent<JX_GraphicsSprite>()->SetColor(Tint().WithAlpha(alpha));
}

void JX_CutSceneScreenWithSpriteWithMultipleAtlas::Describe(
    engine::Schema<JX_CutSceneScreenWithSpriteWithMultipleAtlas>& schema) {
    schema.Extends<JX_CutSceneScreen>().Field("spriteAnimation",
                                              &JX_CutSceneScreenWithSpriteWithMultipleAtlas::spriteAnimation);
}

void JX_CutSceneScreenWithSpriteWithMultipleAtlas::Reset() {
    // Drops whatever Play chose last, before SetDrawn below hands the name to the sprite.
    currentAnimation = spriteAnimation;
    JX_CutSceneScreen::Reset();
    SetDrawn(!hidden);
}

void JX_CutSceneScreenWithSpriteWithMultipleAtlas::Play(std::string_view animation) {
    currentAnimation = animation;
    // On a hidden screen the new name is only remembered, and the next Show plays it.
    SetDrawn(!hidden);
}

void JX_CutSceneScreenWithSpriteWithMultipleAtlas::SetFrozen(bool frozen) {
    auto& sprite = *GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
    frozen ? sprite.Pause() : sprite.Unpause();
}

void JX_CutSceneScreenWithSpriteWithMultipleAtlas::SetDrawn(bool drawn) {
    auto& sprite = *GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
    if (!drawn) return sprite.Disable();
    sprite.Enable();
    sprite.SetAnimation(currentAnimation);
}

void JX_CutSceneScreenWithSpriteWithMultipleAtlas::SetCurrentAlpha(float alpha) {
    GetComponent<JX_GraphicsSpriteWithMultipleAtlas>()->SetColor(engine::kWhite.WithAlpha(alpha));
}

void JX_CutSceneTutorialParticles::UpdateLogic() {
    JX_CutSceneScreenWithSprite::UpdateLogic();
    // Placed anew on each update, after the fade has moved on; only the depth differs from the
    // Zezo's own position.
    Owner().SetPosition(JX_GameWorldManager::Instance->GetZezoPosition() + kInFrontOfZezo);
}

// Read only when the alpha is set, so a change in the world's colour after a fade has ended does
// not show until the next one.
Color JX_CutSceneTutorialParticles::Tint() const {
    return JX_GameWorldManager::Instance->GetWorldAssetColor();
}
