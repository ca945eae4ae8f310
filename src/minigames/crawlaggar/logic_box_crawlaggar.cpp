/*
 * Waits in Idle for the runner's body, reports the touch to the runner, then plays the break and
 * hides the sprite. Leaving Idle is what keeps one box from being reported twice.
 */
#include "minigames/crawlaggar/logic_box_crawlaggar.h"

#include "framework/graphics/graphics_sprite.h"
#include "minigames/crawlaggar/logic_player_crawlaggar.h"
#include "terrain/physics/physics.h"

using enum LogicState;

void JX_LogicBoxCrawlaggar::Initialize() {
    physics = GetComponentInChildren<JX_Physics>();
    sprite = GetComponentInChildren<JX_GraphicsSprite>();
    JX_Logic::Initialize();
}

void JX_LogicBoxCrawlaggar::Reset() {
    // Undoes what Crash switched off, or a reused box would let the runner through.
    physics->SetIgnoreObjectsCollisions(false);
    JX_Logic::Reset();
}

/// Whichever of two moving bodies finds the contact first may step out of it before the other looks.
bool JX_LogicBoxCrawlaggar::TouchesRunner() const {
    const Ref<JX_Physics> runner = JX_LogicPlayerCrawlaggar::Instance->GetBody();
    return physics->HasCollidedWithObject(runner) || runner->HasCollidedWithObject(physics);
}

LogicState JX_LogicBoxCrawlaggar::UpdateState() {
    if (currentState == Idle && TouchesRunner()) {
        // The runner judges the touch by its own state, so it must be told before anything else
        // changes.
        JX_LogicPlayerCrawlaggar::Instance->ChocaConCaja();
        return Crash;
    }
    if (currentState == Crash && sprite->IsAnimationDone()) sprite->Disable();
    return currentState;
}

void JX_LogicBoxCrawlaggar::ChangeState(LogicState state) {
    sprite->SetAnimation(state == Crash ? "Crash" : "Idle");
    // The broken box stops colliding while its animation still plays.
    if (state == Crash) physics->SetIgnoreObjectsCollisions(true);
    JX_Logic::ChangeState(state);
}
