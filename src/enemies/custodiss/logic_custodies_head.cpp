/*
 * Runs the Custodiss as a whole: `UpdateState` decides from the strike trigger, the alert trigger
 * and the slumber, and `ChangeState` passes the resulting mood on to the eye and the arms. A blow
 * always leads through `AttackEnd` and `Stunt` back to `Alert`. The arms hear of a mood only when
 * the head changes state, and the head never reads theirs.
 */
#include "enemies/custodiss/logic_custodies_head.h"

#include "enemies/child_component.h"
#include "enemies/custodiss/logic_custodies_arm.h"
#include "enemies/custodiss/logic_custodies_eye.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/logic/logic_trigger.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/physics/physics.h"

using enum LogicState;

namespace {

constexpr std::string_view kStuntSound = "Custodiss_stunt";
constexpr float kRumbleSeconds = 0.2f;

bool IsZezoDying() {
    const auto zezo = JX_GameWorldManager::Instance->GetZezo();
    return zezo && zezo->GetCurrentState() == Die;
}

}  // namespace

void JX_LogicCustodiesHead::Describe(engine::Schema<JX_LogicCustodiesHead>& schema) {
    schema.Extends<CustodissLimb>()
        .Field("isSleepingCustodies", &JX_LogicCustodiesHead::isSleepingCustodies)
        .Field("slumber", &JX_LogicCustodiesHead::slumber)
        .Field("stuntTime", &JX_LogicCustodiesHead::stuntTime);
}

void JX_LogicCustodiesHead::Initialize() {
    arms = GetComponentsInChildren<JX_LogicCustodiesArm>();
    // Either child may be missing. Without an eye `CenterEye` counts as arrived at once, and
    // without an alert trigger the Zezo is never seen.
    custodiesEye = ComponentOfChild<JX_LogicCustodiesEye>(Owner(), "Eye");
    alertTrigger = ComponentOfChild<JX_LogicTrigger>(Owner(), "AlertTrigger");
    slumber.Initialize(Owner());
    if (isSleepingCustodies) initialState = SleepInhale;
    CustodissLimb::Initialize();
}

void JX_LogicCustodiesHead::Reset() {
    CustodissLimb::Reset();
    StopFx(kStuntSound);
}

LogicState JX_LogicCustodiesHead::UpdateState() {
    switch (currentState) {
        case Idle: return UpdateIdle();
        case Wake: return isAttacking ? AttackStart : WhenClipEnds(Alert);
        case SleepInhale:
        case SleepExhale:
            return slumber.IsDisturbed() ? Wake : slumber.Breathe(currentState, sprite->IsAnimationDone());
        case Alert: return UpdateAlert();
        case AttackStart: return WhenClipEnds(AttackEnd);
        case AttackEnd: return WhenClipEnds(Stunt);
        case Stunt: return UpdateStunt();
        default: ReportUnknownState(currentState); return currentState;
    }
}

LogicState JX_LogicCustodiesHead::UpdateIdle() {
    if (isAttacking) return AttackStart;
    // `CenterEye` stands last because it also calls the eye back, which must not happen before the
    // head is drowsy. Sleep then waits until the pupil has arrived.
    if (isSleepingCustodies && slumber.GrowDrowsy() && CenterEye()) return SleepInhale;
    return SeesZezo() ? Alert : Idle;
}

LogicState JX_LogicCustodiesHead::UpdateAlert() {
    // While the Zezo is dying the head stays alert, even if the trigger no longer reports it.
    if (!SeesZezo() && !IsZezoDying() && CenterEye()) return Idle;
    // `isAttacking` holds until the next state change, so a body that has only passed through
    // still brings the head down once the pupil is centred. `Idle` and `Wake` strike without this
    // wait.
    return isAttacking && CenterEye() ? AttackStart : Alert;
}

LogicState JX_LogicCustodiesHead::UpdateStunt() {
    PlayStuntSound();
    // Counted from the zero set on entering `Stunt`. With a `stuntTime` of 2 and frames of 0.5
    // seconds, the fourth update returns `Alert`.
    currentStuntTime += engine::DeltaTime();
    return currentStuntTime >= stuntTime ? Alert : Stunt;
}

void JX_LogicCustodiesHead::ChangeState(LogicState state) {
    sprite->SetAnimation(engine::NameOf(state));
    // Every other clip has its own pupil, or a shut lid.
    if (custodiesEye) state == Alert ? custodiesEye->Show() : custodiesEye->Hide();
    // The trigger is off during `AttackEnd` and `Stunt`, so whoever stands beneath a stunned head
    // is ignored until it is alert again.
    SetArmed(state == Idle || state == Wake || state == Alert || state == AttackStart);
    isAttacking = false;

    switch (state) {
        case Idle:
            for (const auto arm : arms) arm->SetAlert(false);
            break;
        case Wake:
            for (const auto arm : arms) arm->SetSleep(false, true);
            break;
        case SleepInhale:
        case SleepExhale: EnterSleep(state); break;
        case Alert: EnterAlert(); break;
        case AttackStart: Thud(kRumbleSeconds); break;
        case Stunt:
            currentStuntTime = 0;
            // Calm arms drop into `Stunt` at their next update, while a swatting arm finishes
            // first. `EnterAlert` lifts the stun, and `Alert` is the only state that `UpdateStunt`
            // leads to.
            for (const auto arm : arms) arm->SetStunt(true);
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicCustodiesHead::EnterAlert() {
    StopFx(kStuntSound);
    if (custodiesEye) custodiesEye->SetFree();
    for (const auto arm : arms) {
        arm->SetAlert(true);
        arm->SetStunt(false);
    }
}

void JX_LogicCustodiesHead::EnterSleep(LogicState breath) {
    PlayFx(slumber.StartBreath(breath));
    // Passing the breath on keeps sleeping arms in the same half of it as the head.
    for (const auto arm : arms) arm->SetSleep(true, breath == SleepInhale);
}

void JX_LogicCustodiesHead::Strike(JX_Physics& body) const {
    // Unlike the arm, the head has no frame window: a body reported at any moment of `AttackStart`
    // is smashed.
    body.Owner().SendUpwards(msg::KillIt, Dying::Smashed);
}

bool JX_LogicCustodiesHead::SeesZezo() const {
    return alertTrigger && alertTrigger->IsActivated();
}

bool JX_LogicCustodiesHead::CenterEye() {
    if (!custodiesEye) return true;
    custodiesEye->ReturnToCenter();
    return custodiesEye->IsAtCenter();
}

void JX_LogicCustodiesHead::PlayStuntSound() const {
    // Called in every update of the stun, so the check keeps the sound from being started on top
    // of itself and restarts it when it runs out.
    if (!JX_GameWorldManager::Instance->IsFxPlaying(kStuntSound, GetFxGameObject())) PlayFx(kStuntSound);
}
