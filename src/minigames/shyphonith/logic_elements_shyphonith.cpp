/*
 * Takes a thrown element through its flight: EnablePhysics shows it and makes it Idle, UpdateState
 * moves it, and a touch or a fall ends it, after which Disactivated marks it as free to be thrown
 * again. Both endings go through mCrash, so a flight counts as hit or as lost, but not as both.
 * The box, bonus and bomb classes supply only what a shot, its effect and a loss mean, and pass
 * that on to the current game.
 */
#include "minigames/shyphonith/logic_elements_shyphonith.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"
#include "minigames/shared/logic_trophy_animation.h"
#include "minigames/shyphonith/mini_game_shyphonith_logic.h"
#include "minigames/shyphonith/phy_box_shyphonith.h"

namespace {

constexpr float kLostBelowY = -200;
constexpr float kBurstDepth = -7;
constexpr Color kBoxBurst{0.64f, 0.25f, 0.16f};
constexpr Color kBonusBurst{0.89f, 0.77f, 0.21f};

JX_MiniGameShyphonithLogic& Game() {
    return *JX_MiniGameShyphonithLogic::Current();
}

}  // namespace

void JX_LogicElementsShyphonith::Describe(engine::Schema<JX_LogicElementsShyphonith>& schema) {
    schema.Extends<JX_Logic>().On(msg::LateReset, &JX_LogicElementsShyphonith::LateReset);
}

void JX_LogicElementsShyphonith::OnCreate() {
    picture = GetComponent<engine::Renderer>();
    physics = GetComponent<JX_PhyBoxShyphonith>();
    mExplosion = GetComponentInChildren<JX_LogicTrophyAnimation>();
    hudElement = GetComponentInChildren<JX_HudElement>();
    // The HUD knows its elements by name.
    hudElement->Owner().SetName(fmt::format("{}-{}", hudElement->Name(), Owner().InstanceId()));
    picture->SetEnabled(false);
}

void JX_LogicElementsShyphonith::LateReset() {
    if (mExplosion) mExplosion->CancelFlash();
}

void JX_LogicElementsShyphonith::EnablePhysics(Vec3 position, float speed, float degrees, float gravity,
                                               float timeFactor) {
    ChangeState(LogicState::Idle);
    physics->InitializePhy(position, speed, degrees, gravity, timeFactor);
    mCanUpdatePhy = true;
    // A flag left over from the last flight would make this one deaf to touches.
    mCrash = false;
    picture->SetEnabled(true);
    JX_HudManager::Instance->AddHudElement(hudElement->Name());
}

void JX_LogicElementsShyphonith::DisablePhysics() {
    Withdraw();
    ChangeState(LogicState::Disactivated);
}

// Shared by a crash and a return to the pool. The touch zone goes together with the picture, so an
// element that is no longer seen cannot be touched.
void JX_LogicElementsShyphonith::Withdraw() {
    mCanUpdatePhy = false;
    picture->SetEnabled(false);
    JX_HudManager::Instance->RemoveHudElement(hudElement->Name());
}

bool JX_LogicElementsShyphonith::IsDrawn() const {
    return picture->IsEnabled();
}

LogicState JX_LogicElementsShyphonith::UpdateState() {
    // Flying comes before the switch because a fall changes the state from inside Fly, and the
    // switch must then see the new state and not answer with Crash.
    if (currentState == LogicState::Idle && mCanUpdatePhy) Fly();
    switch (currentState) {
        case LogicState::Idle: return mCrash ? LogicState::Crash : currentState;
        case LogicState::Crash:
            // The element stays in Crash while its explosion plays, which keeps it from being
            // thrown again too soon. One without an explosion is free at once.
            return mExplosion && mExplosion->GetCurrentState() != LogicState::Idle ? currentState
                                                                                   : LogicState::Disactivated;
        default: return currentState;
    }
}

void JX_LogicElementsShyphonith::ChangeState(LogicState state) {
    if (state == LogicState::Crash) {
        PlayFx("Box_crash");
        Withdraw();
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicElementsShyphonith::Fly() {
    physics->UpdatePhy();
    // mCrash is exchanged only once the element is below the limit. If a touch has already set it,
    // the fall costs nothing; otherwise setting it here shuts out a later touch.
    if (Owner().Position().y >= kLostBelowY || std::exchange(mCrash, true)) return;
    OnLost();
    DisablePhysics();
}

void JX_LogicElementsShyphonith::Crash(bool isShot, bool hasEffect) {
    // The flag must be set before the effects run: a bomb's effect crashes everything in the
    // pools, the bomb itself included, and that second call has to stop here.
    if (std::exchange(mCrash, true)) return;
    if (isShot) OnShot();
    if (hasEffect) TakeEffect();
}

// Needs an element that has an explosion among its children.
void JX_LogicElementsShyphonith::FlashAnimation(Color color) {
    mExplosion->GetComponent<engine::Renderer>()->SetColor(color);
    mExplosion->Owner().SetZ(kBurstDepth);
    mExplosion->Flash();
}

void JX_LogicBoxShyphonith::OnShot() {
    FlashAnimation(kBoxBurst);
    Game().SetPlayerShootBox(Owner().Position());
}

void JX_LogicBoxShyphonith::TakeEffect() {
    Game().SetPuntuation(kPoints);
}

void JX_LogicBoxShyphonith::OnLost() {
    Game().SetLife(false);
    Game().ResetMultiplicador();
}

void JX_LogicBonusShyphonith::OnShot() {
    FlashAnimation(kBonusBurst);
    Game().SetPlayerShootBonus(Owner().Position());
}

void JX_LogicBonusShyphonith::TakeEffect() {
    Game().SetMultiplicador(Owner().Position());
}

// There is no OnShot for a bomb, as SetPlayerShootBomb also plays the sound, fires the gun and
// shows the burst.
void JX_LogicBombaShyphonith::TakeEffect() {
    Game().SetPlayerShootBomb(Owner().Position());
}
