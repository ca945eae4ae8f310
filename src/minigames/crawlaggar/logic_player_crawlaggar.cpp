/*
 * Runs the runner as a small state machine. Keys call Jump and Attack, boxes, spikes and coins
 * report their touches, and the outcome is a new state, with its animation and sound, or points
 * for the controller. InitializeCrawlaggar needs the body found in OnCreate, and it fixes the x
 * that each update restores. Once dead, the runner ignores jumps, bites and further fatal hits
 * until Reset.
 */
#include "minigames/crawlaggar/logic_player_crawlaggar.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "minigames/mini_game_controller.h"
#include "terrain/physics/physics_character.h"

using enum LogicState;

namespace {
constexpr int kGravityModifierId = 0;
}

void JX_LogicPlayerCrawlaggar::Describe(engine::Schema<JX_LogicPlayerCrawlaggar>& schema) {
    // Spikes know only the body they touch; the message they send up from it arrives here.
    schema.Extends<JX_LogicWithGraphicsDisplacementController>()
        .Field("extraGravity", &JX_LogicPlayerCrawlaggar::extraGravity)
        .On(msg::PinchitoMoruno, &JX_LogicPlayerCrawlaggar::PinchitoMoruno);
}

void JX_LogicPlayerCrawlaggar::OnCreate() {
    Instance = this;
    physicsComponent = GetComponentInChildren<JX_PhysicsCharacter>();
    sprite = GetComponentInChildren<JX_GraphicsSpriteWithMultipleAtlas>();
}

void JX_LogicPlayerCrawlaggar::InitializeCrawlaggar(int pointsBox, int pointsCoin) {
    mPointsBox = pointsBox;
    mPointsCoin = pointsCoin;
    mPlayerPositionX = physicsComponent->GetPosition().x;
}

void JX_LogicPlayerCrawlaggar::Reset() {
    // Death hides the sprite and disables the body, so both have to be brought back for a new run.
    sprite->Enable();
    JX_LogicWithGraphicsDisplacementController::Reset();
    sprite->SetRandomFrame();
    physicsComponent->Enable();
    // The field holds a positive pull, which is turned downwards here.
    physicsComponent->SetAccelerationModifier(kGravityModifierId, {0, -extraGravity, 0});
}

void JX_LogicPlayerCrawlaggar::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicPlayerCrawlaggar::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}

Ref<JX_Physics> JX_LogicPlayerCrawlaggar::GetBody() const {
    return physicsComponent;
}

void JX_LogicPlayerCrawlaggar::Jump() {
    // The body is asked, not the state, because a bite in mid-air replaces JumpStart while the
    // runner is still off the ground.
    if (IsDead() || physicsComponent->IsOnAir()) return;
    physicsComponent->Jump();
    ChangeState(JumpStart);
}

void JX_LogicPlayerCrawlaggar::Attack() {
    if (!IsDead() && currentState != LogicState::Attack) ChangeState(LogicState::Attack);
}

void JX_LogicPlayerCrawlaggar::PinchitoMoruno() {
    // Without this check a second hit would finish the minigame again.
    if (!IsDead()) ChangeState(Die);
}

void JX_LogicPlayerCrawlaggar::ChocaConCaja() {
    // Only a bite still under way counts: once the state is back at Walk, the same box kills.
    if (currentState != LogicState::Attack) return PinchitoMoruno();
    PlayFx("Box_crash");
    JX_MiniGameController::Instance->SetPuntuation(mPointsBox);
}

void JX_LogicPlayerCrawlaggar::ChocaConBonus() {
    PlayFx("Flower_grab2");
    JX_MiniGameController::Instance->SetPuntuation(mPointsCoin);
}

LogicState JX_LogicPlayerCrawlaggar::UpdateState() {
    // Cancels any sideways push, since the rest of the game scrolls past a runner that must not
    // drift.
    physicsComponent->Owner().SetX(mPlayerPositionX);
    switch (currentState) {
        case LogicState::Attack: return sprite->IsAnimationDone() ? Walk : currentState;
        // The jump lasts until the body lands, however long its animation is.
        case JumpStart: return physicsComponent->IsOnAir() ? currentState : Walk;
        case Die:
            if (sprite->IsAnimationDone()) sprite->Disable();
            return Die;
        default: return currentState;
    }
}

void JX_LogicPlayerCrawlaggar::ChangeState(LogicState state) {
    switch (state) {
        case Walk: sprite->SetAnimation("Chase"); break;
        case IceWalkLoop: sprite->SetAnimation("Walk"); break;
        case LogicState::Attack:
            sprite->SetAnimation("AttackMinigame");
            PlayFx("Crawlaggar_bite_minigame");
            break;
        case JumpStart:
            sprite->SetAnimation("IceChase");
            PlayFx("Mandakkar charges");
            break;
        case Die:
            sprite->SetAnimation("DieMorphed");
            JX_MiniGameController::Instance->FinishMinigame();
            PlayFx("Crawlaggar_dies");
            physicsComponent->Disable();
            break;
        default: ReportUnknownState(state);
    }
    JX_Logic::ChangeState(state);
}
