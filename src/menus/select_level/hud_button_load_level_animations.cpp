/*
 * Drives the sprite on a level button's face. The sprite stays disabled until ChangeAnimation
 * names something to play, and the last name is remembered to tell a new animation from a repeated
 * one.
 */
#include "menus/select_level/hud_button_load_level_animations.h"

#include "framework/graphics/graphics_sprite.h"

namespace {
constexpr float kSize = 50;
constexpr float kClearLevelSize = 120;
}  // namespace

void JX_HudButtonLoadLevelAnimations::Initialize() {
    JX_Logic::Initialize();
    sprite = GetComponent<JX_GraphicsSprite>();
    sprite->Initialize();
    DisableAnimation();
}

void JX_HudButtonLoadLevelAnimations::Reset() {
    JX_Logic::Reset();
    DisableAnimation();
}

void JX_HudButtonLoadLevelAnimations::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_HudButtonLoadLevelAnimations::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}

void JX_HudButtonLoadLevelAnimations::ChangeAnimation(std::string_view name, bool randomize) {
    const bool isAnother = std::exchange(mAnimationToPlay, std::string(name)) != name;
    sprite->Enable();
    sprite->SetAnimation(name);
    // The clearing animation is drawn at 120 instead of 50, and the next change restores the size.
    const float size = name == "ClearLevel" ? kClearLevelSize : kSize;
    sprite->SetWidth(size);
    sprite->SetHeight(size);
    // Repeating the current name does not jump to another frame.
    if (randomize && isAnother) sprite->SetRandomFrame();
}

void JX_HudButtonLoadLevelAnimations::DisableAnimation() {
    // With the name forgotten, the same animation counts as new next time and may start at a
    // random frame.
    mAnimationToPlay.clear();
    sprite->Disable();
}

bool JX_HudButtonLoadLevelAnimations::IsAnimationDone() const {
    return sprite->IsAnimationDone();
}
