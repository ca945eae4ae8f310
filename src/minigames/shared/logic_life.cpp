/*
 * Switches a life's icon between idle and its explosion. SetDisabled only raises mCrash; the next
 * update in Idle turns it into Crash, and the sprite is hidden once the animation is done.
 */
#include "minigames/shared/logic_life.h"

#include "framework/graphics/graphics_sprite.h"

using enum LogicState;

void JX_LogicLife::Initialize() {
    sprite = GetComponent<JX_GraphicsSprite>();
    mCrash = false;
    JX_Logic::Initialize();
}

void JX_LogicLife::SetEnabled() {
    sprite->Enable();
    ChangeState(Idle);
}

LogicState JX_LogicLife::UpdateState() {
    if (currentState == Idle && mCrash) return Crash;
    if (currentState == Crash && sprite->IsAnimationDone()) sprite->Disable();
    return currentState;
}

void JX_LogicLife::ChangeState(LogicState state) {
    sprite->SetAnimation(state == Crash ? "Explode" : "Idle");
    if (state == Crash) {
        PlayFx("Mandakkar crash");
        // Used up here, so that the icon does not burst again after the next SetEnabled.
        mCrash = false;
    }
    JX_Logic::ChangeState(state);
}
