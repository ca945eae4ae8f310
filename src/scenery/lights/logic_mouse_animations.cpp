/*
 * Plays the sprite clip that belongs to a mouse's new state, and pauses the sprite along with the
 * logic. The sprite is used untested, so the object must have one.
 */
#include "scenery/lights/logic_mouse_animations.h"

#include "framework/graphics/graphics_sprite.h"

using enum LogicState;

namespace {

/// Each has a clip of its own name.
constexpr LogicState kAnimatedStates[]{Idle, Walk, Attack, Crash, DoTransform};

}  // namespace

void JX_LogicMouseAnimations::Initialize() {
    JX_Logic::Initialize();
    sprite = GetComponent<JX_GraphicsSprite>();
}

void JX_LogicMouseAnimations::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicMouseAnimations::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}

void JX_LogicMouseAnimations::ChangeState(LogicState state) {
    // The state's own name selects the clip, so renaming one means renaming the other. A state
    // outside the list leaves the current clip running.
    if (std::ranges::count(kAnimatedStates, state) > 0) sprite->SetAnimation(engine::NameOf(state));
    JX_Logic::ChangeState(state);
}
