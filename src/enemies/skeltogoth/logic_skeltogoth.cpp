/*
 * Strikes at what comes near, then lies spent until it is left alone; some of its kind also fall
 * asleep. One trigger, on a child, senses prey, and another, on the creature itself, kills during
 * the attack; ChangeState switches both to suit the state. UpdateState looks at fire first, then
 * at death, and then lets the current state choose its successor. The child's body also stands for
 * the creature in the fire checks.
 */
#include "enemies/skeltogoth/logic_skeltogoth.h"

#include <algorithm>

#include "enemies/child_component.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/logic/logic_trigger.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"
#include "level/victims.h"
#include "terrain/physics/physics_trigger.h"

using enum LogicState;

namespace {

void Switch(JX_Physics& zone, bool on) {
    on ? zone.Enable() : zone.Disable();
}

}  // namespace

void JX_LogicSkeltogoth::Describe(engine::Schema<JX_LogicSkeltogoth>& schema) {
    schema.Extends<RootedCreature>()
        .Field("isSleepingSkeltogoth", &JX_LogicSkeltogoth::isSleepingSkeltogoth)
        .Field("slumber", &JX_LogicSkeltogoth::slumber)
        .Field("recoverFromAttackTime", &JX_LogicSkeltogoth::recoverFromAttackTime)
        .On(msg::PhysicsTriggerStay, &JX_LogicSkeltogoth::PhysicsTriggerStay);
}

void JX_LogicSkeltogoth::Initialize() {
    killTrigger = GetComponent<JX_PhysicsTrigger>();
    activateKillTrigger = ComponentOfChild<JX_LogicTrigger>(Owner(), "ActivateKillTrigger");
    // The child "ActivateKillTrigger" is required: it is used here with no check, unlike the
    // optional "FireChecker".
    activateKillTriggerPhysics = activateKillTrigger->GetComponent<JX_PhysicsTrigger>();
    slumber.Initialize(Owner());
    // A sleeper begins in the middle of its sleep, without the clip of falling asleep.
    if (isSleepingSkeltogoth) initialState = SleepInhale;
    RootedCreature::Initialize();
}

void JX_LogicSkeltogoth::KillIt(Dying wayToDie) {
    RootedCreature::KillIt(wayToDie);
    // The base class spares it from Dying::Box, so raising the flag again here makes a falling box
    // deadly to this creature.
    ActivateDieState();
}

void JX_LogicSkeltogoth::PhysicsTriggerStay(Ref<JX_Physics> body) {
    Kill(body, Dying::Normal);
}

LogicState JX_LogicSkeltogoth::UpdateState() {
    switch (currentState) {
        // Spent, it has no flames to show, but the fire that it stands in goes on burning it.
        case AttackEnd: isBurning = CatchFire(*activateKillTriggerPhysics); return isDead ? Die : UpdateRecovery();
        case Die: return WhenClipEnds(Disactivated);
        case Disactivated: return Disactivated;
        // The fire check must come first, because the idle and sleeping states read isBurning.
        // Death goes before their choice, so it cuts short even an attack.
        default: CheckBurning(); return isDead ? Die : UpdateExposed();
    }
}

/// The states in which it can burn and die.
LogicState JX_LogicSkeltogoth::UpdateExposed() {
    switch (currentState) {
        case Idle: return UpdateIdle();
        case Attack: return WhenClipEnds(AttackEnd);
        // Prey interrupts the waking clip, which is why the sensing trigger is already on in Wake.
        case Wake: return activateKillTrigger->IsActivated() ? Attack : WhenClipEnds(Idle);
        case SleepStart: return WhenClipEnds(SleepInhale);
        case SleepInhale:
        case SleepExhale:
            // The condition covers both causes, so either a disturbance or fire wakes it, and it
            // breathes on otherwise.
            return slumber.IsDisturbed() || isBurning ? Wake : slumber.Breathe(currentState, sprite->IsAnimationDone());
        default: return currentState;
    }
}

LogicState JX_LogicSkeltogoth::UpdateIdle() {
    if (activateKillTrigger->IsActivated()) {
        RumbleIfZezoIsCaught();
        return Attack;
    }
    if (isBurning) slumber.StayAwake();
    // The order matters: GrowDrowsy is not called for one that never sleeps or that is burning.
    return isSleepingSkeltogoth && !isBurning && slumber.GrowDrowsy() ? SleepStart : Idle;
}

LogicState JX_LogicSkeltogoth::UpdateRecovery() {
    currentRecoverFromAttackTime += engine::DeltaTime();
    const bool isAlone = !slumber.IsDisturbed() && !slumber.HasCompany();
    // The timer runs on while there is company, and company does not set it back. With a recovery
    // time of 2 seconds, a body that leaves after 5 delays it until then, and not for 2 more. The
    // clip must have ended as well.
    return isAlone && currentRecoverFromAttackTime >= recoverFromAttackTime ? WhenClipEnds(Idle) : AttackEnd;
}

void JX_LogicSkeltogoth::ChangeState(LogicState state) {
    // The kill zone is on during Attack alone, so touching the creature at other times is
    // harmless.
    Switch(*killTrigger, state == Attack);
    // While it sleeps or recovers this trigger is off, and slumber does the watching instead.
    Switch(*activateKillTriggerPhysics, state == Idle || state == Wake || state == Attack);
    switch (state) {
        case Idle:
            slumber.StayAwake();
            sprite->SetAnimation("Idle");
            break;
        case Attack:
            PlayFx("Skeltogoth_attack");
            sprite->SetAnimation("Attack");
            break;
        case AttackEnd:
            currentRecoverFromAttackTime = 0;
            sprite->SetAnimation("Tentacles");
            break;
        case Wake: sprite->SetAnimation("SleepToIdle"); break;
        case SleepStart: sprite->SetAnimation("IdleToSleep"); break;
        case SleepInhale:
        case SleepExhale:
            PlayFx(slumber.StartBreath(state));
            // The clip is found by the name of the state, so renaming SleepInhale or SleepExhale
            // means renaming its clip too.
            sprite->SetAnimation(engine::NameOf(state));
            break;
        case Die:
            PlayFx("Vaccumore_splat");
            sprite->SetAnimation("Die");
            break;
        // Reset in the base class shows the sprite again.
        case Disactivated: sprite->Disable(); break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicSkeltogoth::CheckBurning() {
    isBurning = CatchFireAndShowFlames(*activateKillTriggerPhysics);
}

void JX_LogicSkeltogoth::RumbleIfZezoIsCaught() const {
    auto& world = *JX_GameWorldManager::Instance;
    // An entry in the trigger's list may be null, so that is tested before asking whether it is
    // the Zezo.
    const auto isZezo = [&](Ref<JX_Physics> body) { return body && world.IsZezo(body); };
    if (std::ranges::any_of(activateKillTrigger->GetObjectsInsideTrigger(), isZezo)) {
        world.ActivateRamble(RambleType::Crash, true, true, 0);
    }
}
