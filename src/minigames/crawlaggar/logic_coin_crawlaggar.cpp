/*
 * Splits a pick-up in two: the trigger pays the runner at once and raises a flag, and the next
 * update turns that flag into Crash, which starts the glow.
 */
#include "minigames/crawlaggar/logic_coin_crawlaggar.h"

#include "framework/graphics/graphics_sprite.h"
#include "minigames/crawlaggar/logic_player_crawlaggar.h"
#include "terrain/physics/physics.h"

using enum LogicState;

void JX_LogicCoinCrawlaggar::Initialize() {
    sprite = GetComponentInChildren<JX_GraphicsSprite>();
    JX_LogicTrigger::Initialize();
}

void JX_LogicCoinCrawlaggar::Reset() {
    // Left raised, it would send a reused coin straight to Crash, unpaid.
    mCrash = false;
    JX_LogicTrigger::Reset();
}

void JX_LogicCoinCrawlaggar::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    const Ref<JX_LogicPlayerCrawlaggar> runner = JX_LogicPlayerCrawlaggar::Instance;
    // Other bodies may enter the trigger too, and they neither take the coin nor use it up.
    if (mCrash || body != runner->GetBody()) return;
    mCrash = true;
    runner->ChocaConBonus();
}

LogicState JX_LogicCoinCrawlaggar::UpdateState() {
    if (currentState == Crash && sprite->IsAnimationDone()) sprite->Disable();
    return mCrash ? Crash : currentState;
}

void JX_LogicCoinCrawlaggar::ChangeState(LogicState state) {
    sprite->SetAnimation(state == Crash ? "Glow" : "Idle");
    JX_LogicTrigger::ChangeState(state);
}
