/*
 * Turns a request, made by message or by the field, into one pass through the Activated state.
 * UpdateState asks for Activated, ChangeState advances the sprite and clears the request, and the
 * next UpdateState returns to Idle.
 */
#include "framework/debug/logic_sprite_testing.h"

#include "framework/graphics/graphics_sprite.h"

void JX_LogicSpriteTesting::Describe(engine::Schema<JX_LogicSpriteTesting>& schema) {
    schema.Extends<JX_Logic>()
        .Field("setNextAnimation", &JX_LogicSpriteTesting::setNextAnimation)
        .On(engine::Message<>("SetNextAnimation"), &JX_LogicSpriteTesting::SetNextAnimation);
}

void JX_LogicSpriteTesting::Initialize() {
    sprite = GetComponent<JX_GraphicsSprite>();
    JX_Logic::Initialize();
}

LogicState JX_LogicSpriteTesting::UpdateState() {
    // Requests are a flag, not a count: several made before the sprite advances give one step, and
    // one made outside Idle waits.
    if (currentState == LogicState::Idle && setNextAnimation) return LogicState::Activated;
    return currentState == LogicState::Activated ? LogicState::Idle : currentState;
}

void JX_LogicSpriteTesting::ChangeState(LogicState state) {
    if (state == LogicState::Activated) {
        sprite->SetNextAnimation();
        setNextAnimation = false;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicSpriteTesting::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicSpriteTesting::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}
