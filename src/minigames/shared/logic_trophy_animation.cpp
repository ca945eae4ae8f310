/*
 * Turns a request from Flash into one run of the animation: Idle goes to Walk with the sprite on,
 * and back to Idle with it off when the animation is done.
 */
#include "minigames/shared/logic_trophy_animation.h"

#include "framework/graphics/graphics_sprite.h"

using enum LogicState;

void JX_LogicTrophyAnimation::OnCreate() {
    sprite = GetComponent<JX_GraphicsSprite>();
}

bool JX_LogicTrophyAnimation::GetAnimationDone() const {
    return sprite->IsAnimationDone();
}

LogicState JX_LogicTrophyAnimation::UpdateState() {
    if (currentState == Idle && mFlash) return Walk;
    if (currentState == Walk && GetAnimationDone()) return Idle;
    return currentState;
}

void JX_LogicTrophyAnimation::ChangeState(LogicState state) {
    // Each change of state uses up the request, so CancelFlash also drops one still pending.
    mFlash = false;
    if (state == Walk) {
        sprite->Enable();
        sprite->StopAnimation();  // a cancelled flash may still be running unseen
        sprite->SetAnimation("Flash");
    } else {
        sprite->Disable();
    }
    JX_Logic::ChangeState(state);
}
