/*
 * Places a runner by formula, not step by step: its x follows from the time since Reset, a random
 * starting speed and a steady deceleration. It pulls ahead, falls back and, once allowed to
 * disappear, dies behind a fixed x.
 */
#include "minigames/crawlaggar/logic_intro_crawlaggar.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"

using enum LogicState;

namespace {

constexpr float kMinVelocity = 120;  // units a second
constexpr float kMaxVelocity = 180;
constexpr float kDeceleration = 50;  // units a second squared
constexpr float kCaughtX = -270;

}  // namespace

void JX_LogicIntroCrawlaggar::Initialize() {
    sprite = GetComponentInChildren<JX_GraphicsSpriteWithMultipleAtlas>();
    mInitialPosition = Owner().Position();
    JX_Logic::Initialize();
}

void JX_LogicIntroCrawlaggar::Reset() {
    sprite->Enable();
    JX_Logic::Reset();
    sprite->SetRandomFrame();
    mDisappear = false;
    mVelocity = engine::RandomRange(kMinVelocity, kMaxVelocity);
    mTimer = 0;
    Owner().SetPosition(mInitialPosition);
}

LogicState JX_LogicIntroCrawlaggar::UpdateState() {
    if (currentState == Die) {
        if (sprite->IsAnimationDone()) sprite->Disable();
        return Die;
    }
    // Without the permission it may fall back past the limit and still live.
    if (mDisappear && Owner().Position().x < kCaughtX) return Die;
    mTimer += engine::DeltaTime();
    // At 120 units a second it turns after 2.4 seconds, 144 units ahead, and is back at its start
    // after 4.8.
    Owner().SetX(mInitialPosition.x + mVelocity * mTimer - kDeceleration * mTimer * mTimer / 2);
    return currentState;
}

void JX_LogicIntroCrawlaggar::ChangeState(LogicState state) {
    sprite->SetAnimation(state == Die ? "DieMorphed" : "Chase");
    if (state == Die) PlayFx("Crawlaggar_dies");
    JX_Logic::ChangeState(state);
}
