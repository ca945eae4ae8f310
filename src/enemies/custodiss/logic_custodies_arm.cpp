/*
 * Swats at bodies in its trigger while taking its mood from flags that the head sets. `FollowHead`
 * turns those flags into states while the arm is calm. A swat, once begun, runs through
 * recuperation and `AttackEnd` to `Stunt` without looking at them, and only there does the head's
 * stun decide whether the arm stays down.
 */
#include "enemies/custodiss/logic_custodies_arm.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "terrain/physics/physics.h"

using enum LogicState;

namespace {

constexpr int kImpactFrame = 8;
constexpr float kRumbleSeconds = 0.1f;

}  // namespace

void JX_LogicCustodiesArm::Describe(engine::Schema<JX_LogicCustodiesArm>& schema) {
    schema.Extends<CustodissLimb>()
        .Field("isRightArm", &JX_LogicCustodiesArm::isRightArm)
        .Field("recuperationTime", &JX_LogicCustodiesArm::recuperationTime)
        .Field("killObjectFrame", &JX_LogicCustodiesArm::killObjectFrame)
        .Field("killFrameOnAirMin", &JX_LogicCustodiesArm::killFrameOnAirMin)
        .Field("killFrameOnAirMax", &JX_LogicCustodiesArm::killFrameOnAirMax);
}

void JX_LogicCustodiesArm::Reset() {
    isAlert = isStunt = false;
    SetSleep(false, true);
    CustodissLimb::Reset();
}

void JX_LogicCustodiesArm::SetSleep(bool sleep, bool sleepInhale) {
    isSleep = sleep;
    isSleepInhale = sleepInhale;
}

LogicState JX_LogicCustodiesArm::UpdateState() {
    switch (currentState) {
        case AttackStart: return UpdateSwat();
        case RecuperationFromAttack:
            currentRecuperationTime -= engine::DeltaTime();
            return currentRecuperationTime <= 0 ? AttackEnd : currentState;
        case AttackEnd: return WhenClipEnds(Stunt);
        case Stunt: return !isStunt ? Alert : isSleep ? Breath() : Stunt;
        // A stun from the head overrides every calm state at once, even in the middle of a clip.
        default: return isStunt ? Stunt : FollowHead();
    }
}

LogicState JX_LogicCustodiesArm::FollowHead() const {
    switch (currentState) {
        case Idle: return isSleep ? Breath() : isAttacking ? AttackStart : isAlert ? IdleToAlert : Idle;
        case Wake: return isSleep ? Breath() : isAttacking ? AttackStart : WhenClipEnds(IdleToAlert);
        case SleepInhale:
        case SleepExhale: return isSleep ? Breath() : Wake;
        case Alert: return isSleep ? Breath() : !isAlert ? AlertToIdle : isAttacking ? AttackStart : Alert;
        // The alert flag is not read during the transition clips. If it drops here, the arm still
        // reaches `Alert` and only then turns to `AlertToIdle`.
        case IdleToAlert: return isAttacking ? AttackStart : WhenClipEnds(Alert);
        case AlertToIdle: return isAttacking ? AttackStart : WhenClipEnds(Idle);
        default: return currentState;
    }
}

LogicState JX_LogicCustodiesArm::UpdateSwat() {
    // At or past the frame rather than exactly on it, so a jump from 7 to 9 still thuds.
    // `playedSound` is only set from the impact frame on, and keeps the thud to one per swat.
    if (sprite->GetCurrentFrame() >= kImpactFrame && !std::exchange(playedSound, true)) Thud(kRumbleSeconds);
    return WhenClipEnds(RecuperationFromAttack);
}

void JX_LogicCustodiesArm::ChangeState(LogicState state) {
    sprite->SetAnimation(engine::NameOf(state), isRightArm);
    // `AttackStart` must stay armed, because `Strike` is only reached through the trigger's
    // messages.
    SetArmed(state == Idle || state == Wake || state == Alert || state == AttackStart);
    isAttacking = playedSound = false;
    currentRecuperationTime = recuperationTime;
    JX_Logic::ChangeState(state);
}

void JX_LogicCustodiesArm::Strike(JX_Physics& body) const {
    const int frame = sprite->GetCurrentFrame();
    if (!body.IsOnAir()) {
        // With the default frames, a body on the ground dies from frame 9 on and one in the air
        // from 5 to 14 inclusive. At frame 8 only the airborne one is hit, at frame 15 only the
        // grounded one.
        if (frame > killObjectFrame) body.Owner().SendUpwards(msg::KillIt, Dying::Smashed);
    } else if (frame >= killFrameOnAirMin && frame <= killFrameOnAirMax) {
        body.Owner().SendUpwards(msg::KillIt, Dying::Normal);
    }
}
