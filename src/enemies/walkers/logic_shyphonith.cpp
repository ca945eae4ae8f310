/*
 * Runs a walker that watches, patrols, sleeps and shoots. UpdateState hands most states to a
 * helper that returns the next one, and ChangeState sets up the clip, sound and body for it.
 * Sighting takes two steps: the probe is steered at the Zezo while that is inside chaseRangeQuad,
 * and the probe's result then starts Attack. During Attack a slow probe keeps checking the line,
 * and Fire uses its last finished result. Initialize has to find the probe and the ray before
 * Reset, which uses both.
 */
#include "enemies/walkers/logic_shyphonith.h"

#include <algorithm>

#include "enemies/walkers/logic_shyphonith_shoot.h"
#include "enemies/walkers/probe_shot.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/logic/logic_trigger.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/physics/physics_character.h"

using enum LogicState;

namespace {

constexpr float kRayDepth = 0.01f;  // just behind the snout

/// Runs a countdown for a frame, and winds it up again when it has run out.
bool RunsOut(float& secondsLeft, float period) {
    // A countdown at 0 runs out on its first call. Time beyond the end is dropped, not carried
    // into the next period.
    secondsLeft -= engine::DeltaTime();
    if (secondsLeft > 0) return false;
    secondsLeft = period;
    return true;
}

}  // namespace

void JX_LogicShyphonith::Describe(engine::Schema<JX_LogicShyphonith>& schema) {
    using Self = JX_LogicShyphonith;
    schema.Extends<JX_LogicCrawlaggar>()
        .Field("chaseRangeFront", &Self::chaseRangeFront)
        .Field("staticShyphonith", &Self::staticShyphonith)
        .Field("turnableShyphonith", &Self::turnableShyphonith)
        .Field("sleeperShyphonith", &Self::sleeperShyphonith)
        .Field("timeToTurn", &Self::timeToTurn)
        .Field("timeToSleep", &Self::timeToSleep)
        .Field("timeBetweenInhaleAndExhale", &Self::timeBetweenInhaleAndExhale)
        .Field("killZezoFrame", &Self::killZezoFrame)
        .Field("unattachParticleSkidFrame", &Self::unattachParticleSkidFrame)
        .Field("probeShotStartInitialPositionLeft", &Self::probeShotStartInitialPositionLeft)
        .Field("shootWidth", &Self::shootWidth);
}

void JX_LogicShyphonith::Initialize() {
    JX_LogicCrawlaggar::Initialize();
    const auto trigger = physicsComponent->Owner().FindChild("AwakeTrigger");
    // Without a trigger this stays null, and then only burning wakes a sleeper.
    awakeTrigger = trigger ? trigger->GetComponent<JX_LogicTrigger>() : nullptr;
    probe = Owner().Parent()->GetComponentInChildren<JX_ProbeShot>();
    shoot = GetComponentInChildren<JX_LogicShyphonithShoot>();
}

void JX_LogicShyphonith::Reset() {
    // Both countdowns start as run out, so the first watch that sights nothing can lead to sleep
    // or a turn without a wait.
    totTimeToSleep = totTimeToTurn = 0;
    shoot->ForceHide();
    // The product drops x and keeps the mouth's height, so (-40, 5, 0) becomes (0, 5, 0). The
    // probe's offset then needs no mirroring when the body turns, and Fire adds the x part back.
    probe->SetFromTransformDisplacement(probeShotStartInitialPositionLeft * Vec3(0, 1, 1));
    // A reset in mid-sleep would otherwise leave the Zezo's layer ignored.
    SetTangible(true);
    JX_LogicCrawlaggar::Reset();
}

void JX_LogicShyphonith::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            ShowInverted("Idle");
            RecalculateShootRangeQuad();
            break;
        case Walk:
        case IceWalkLoop:
            PlayWalkSound();
            ShowInverted("Walk");
            ResumePatrol();
            RecalculateShootRangeQuad();
            break;
        case Turn: EnterTurn("Turn"); break;
        case Skid: EnterTurn("Skid"); break;
        case Attack:
            probe->SetSlowMode(true);
            PlayFx("Shyphonith_shoot");
            ShowInverted("Attack");
            triedToKill = false;
            // Attack begins on a sighting, so a hit is assumed until the slow probe finishes and
            // says otherwise.
            lastProbeResult = true;
            break;
        case SlideLoop:
        case StickedLoop: ShowInverted("Flail"); break;
        case SleepStart: ShowInverted("FallSleep"); break;
        case SleepInhale: EnterBreath("SleepInhale", "Shyphonith_inhale"); break;
        case SleepExhale: EnterBreath("SleepExhale", "Shyphonith_exhale"); break;
        case Wake:
            EnablePhysicsAndCheckPossibleCollisions();
            PlayFx("Shyphonith_turn");
            ShowInverted("Wake");
            break;
        case Die:
            physicsComponent->Disable();
            ShowInverted("Die");
            [[fallthrough]];
        case DieByFalling:
            // Both deaths end the probe, but only Die has disabled the body and shown a clip
            // before this point.
            probe->Disactivate();
            PlayFx("Crawlaggar_dies");
            break;
        case Disactivated: Vanish(); break;
        default: break;
    }
    EnterStateQuietly(state);
}

void JX_LogicShyphonith::EnterTurn(std::string_view clip) {
    PlayFx("Shyphonith_turn");
    // A static one is flipped here because nothing has turned it yet. The others arrive already
    // turned, by Watch or by their movement.
    if (staticShyphonith) ForceChangeDirection();
    Show(clip);
    // Rebuilt after the flip, so that the range lies on the new side.
    RecalculateShootRangeQuad();
}

void JX_LogicShyphonith::EnterBreath(std::string_view clip, std::string_view sound) {
    physicsComponent->Enable();
    // Each breath asks for this again, and SetTangible ignores the repeats.
    SetTangible(false);
    currentTimeBetweenInhaleAndExhale = 0;
    ShowInverted(clip);
    PlayFx(sound);
}

LogicState JX_LogicShyphonith::UpdateState() {
    if (currentState == Die) return WhenClipEnds(Disactivated);
    if (currentState == DieByFalling || currentState == Disactivated) return Disactivated;

    // The returns above keep a dying or vanished body from killing by touch.
    KillZezoIfCollided();
    switch (currentState) {
        case Idle: return UnlessDead(Watch());
        case Walk:
        case IceWalkLoop: {
            PlayWalkSound();
            UpdateProbe();
            const LogicState next = UnlessDead(currentState == Walk ? Patrol() : PatrolOnIce());
            // This also runs between Walk and IceWalkLoop, where ChangeState starts the sound
            // again.
            if (next != currentState) StopFx("Shyphonith_walk");
            return next;
        }
        case Turn: return UnlessDead(WhenClipEnds(UsualState()));
        case Skid: return DecideSkid();
        case Attack: return DecideAttack();
        case SlideLoop:
        // Flailing goes on while a slide or a sticking is due, and the usual state returns once
        // none of the four is.
        case StickedLoop: return FirstDue({Die, DieByFalling, SlideLoop, StickedLoop}).value_or(UsualState());
        case SleepStart: return UnlessDead(CheckIfWake() ? Wake : WhenClipEnds(SleepInhale));
        case SleepInhale:
        case SleepExhale: return DecideSleep();
        case Wake: return UnlessDead(WhenClipEnds(Idle));
        default: ReportUnknownState(currentState); return currentState;
    }
}

LogicState JX_LogicShyphonith::UnlessDead(LogicState next) const {
    // The argument is worked out before the call, so a helper such as Patrol has already moved the
    // body when death overrides its answer.
    return FirstDue({Die, DieByFalling}).value_or(next);
}

LogicState JX_LogicShyphonith::Watch() {
    UpdateProbe();
    StopMovement();
    if (HasSightedZezo()) return Attack;
    // A sleeper that is not burning runs only the sleep countdown. A burning one falls through to
    // the turn countdown instead.
    if (sleeperShyphonith && !isBurning) {
        if (RunsOut(totTimeToSleep, timeToSleep)) return SleepStart;
    } else if ((!staticShyphonith || turnableShyphonith) && RunsOut(totTimeToTurn, timeToTurn)) {
        // EnterTurn flips the static ones, so flipping them here too would undo the turn.
        if (!staticShyphonith) ForceChangeDirection();
        return Turn;
    }
    // The quad is relative to the body, so the sign of its centre's x tells which facing it was
    // built for. If the facing has changed since, Idle is entered again to renew the clip and the
    // range.
    const bool isWatchingRight = chaseRangeQuad.GetCenterPosition().x > 0;
    if (isWatchingRight != IsLookingRight()) ChangeState(Idle);
    return Idle;
}

/// Where the patrol turns back, it first stands and looks on for a while.
LogicState JX_LogicShyphonith::Patrol() {
    // Taken before the move, which can turn the body. The old facing is forced back below, so the
    // pause looks the way it was walking and Watch makes the turn later.
    const MoveDirection facing = IsLookingRight() ? MoveDirection::Right : MoveDirection::Left;
    UpdateIsAtBorder();
    StopIfBorder();
    DoWalkMovement();
    if (physicsComponent->IsOverIce()) return IceWalkLoop;
    if (!physicsComponent->HasChangedDirection()) return HasSightedZezo() ? Attack : Walk;
    ForceDirection(facing);
    return Idle;
}

LogicState JX_LogicShyphonith::PatrolOnIce() {
    StopIfBorder();
    DoWalkMovement();
    if (!physicsComponent->IsOverIce()) return Walk;
    // On ice a change of direction leads to a skid, without the pause that Patrol makes.
    if (physicsComponent->HasChangedDirection()) return Skid;
    if (!HasSightedZezo()) return IceWalkLoop;
    StopMovement();
    return Attack;
}

LogicState JX_LogicShyphonith::DecideSkid() {
    StopMovement();
    const LogicState next =
        UnlessDead(WhenClipEnds(!staticShyphonith && physicsComponent->IsOverIce() ? IceWalkLoop : UsualState()));
    // With a limit of 6 the block holds on frames 0 to 5 of the skid. Any other next state lifts
    // it, so it cannot outlast a skid that is cut short.
    physicsComponent->SetBlockUnattachParticle(next == Skid && sprite->GetCurrentFrame() < unattachParticleSkidFrame);
    return next;
}

LogicState JX_LogicShyphonith::DecideAttack() {
    // Called without the range test of UpdateProbe, so the probe follows a Zezo that leaves the
    // range during the attack.
    ProbeForZezo();
    StopMovement();
    // The end of the clip counts only after the shot, so Attack cannot finish without firing
    // unless death, a slide or a sticking interrupts it.
    const LogicState next = FirstDue({Die, DieByFalling, SlideLoop, StickedLoop})
                                .value_or(triedToKill ? WhenClipEnds(UsualState()) : Attack);
    if (next != Attack) {
        probe->SetSlowMode(false);
        return next;
    }
    // A new flight clears the probe's result when it starts, so reading it in mid-flight would
    // turn a hit into a miss.
    if (probe->GetCurrentState() == ResultsCalculated) lastProbeResult = probe->GetProbeResult();
    if (!triedToKill && sprite->GetCurrentFrame() >= killZezoFrame) Fire();
    return Attack;
}

void JX_LogicShyphonith::Fire() {
    triedToKill = true;
    if (lastProbeResult) KillZezo();
    Vec3 mouth = probe->GetInitialRayPosition();
    // An x of -40 puts the mouth 40 to the left, or 40 to the right when the body looks right.
    mouth.x += IsLookingRight() ? -probeShotStartInitialPositionLeft.x : probeShotStartInitialPositionLeft.x;
    const Vec3 impact = lastProbeResult ? probe->GetTargetPosition() : probe->GetFinalRayPosition();
    shoot->SetDimensions(mouth, impact, shootWidth, sprite->Owner().Position().z + kRayDepth);
    shoot->Show();
    // Show clears the hiding flag and Hide sets it, so the reverse order would leave the ray on
    // screen without a fade.
    shoot->Hide();
}

LogicState JX_LogicShyphonith::DecideSleep() {
    currentTimeBetweenInhaleAndExhale += engine::DeltaTime();
    if (const LogicState next = UnlessDead(CheckIfWake() ? Wake : currentState); next != currentState) {
        // Sleep made the body ignore the Zezo, and both waking and dying must undo that.
        SetTangible(true);
        return next;
    }
    // The clip's end is considered only after the minimum time. A clip that ends after 1 second
    // still waits until 1.5.
    if (currentTimeBetweenInhaleAndExhale < timeBetweenInhaleAndExhale) return currentState;
    return WhenClipEnds(currentState == SleepInhale ? SleepExhale : SleepInhale);
}

bool JX_LogicShyphonith::IsInSawRange(Vec3 prey) const {
    // The quad is relative to the body, so with the body at x 500 a prey at 620 is tested as 120.
    return IsOnCurrentScreen() && chaseRangeQuad.IsPointInsideQuad(prey - physicsComponent->GetPosition());
}

void JX_LogicShyphonith::UpdateProbe() {
    if (IsInSawRange(JX_GameWorldManager::Instance->GetZezoPosition())) ProbeForZezo();
}

/// The target is named afresh, since the Zezo gets another body when it changes form.
void JX_LogicShyphonith::ProbeForZezo() {
    const auto zezo = JX_GameWorldManager::Instance->GetZezo();
    if (!zezo) return;
    probe->SetProbeParameters(physicsComponent->Owner(), zezo->GetZezoPhysics());
    probe->UpdateProbe();
}

bool JX_LogicShyphonith::HasSightedZezo() const {
    // A Zezo that already touches the body is left to the contact kill in UpdateState.
    return probe->GetProbeResult() && !HasCollidedWithZezo();
}

bool JX_LogicShyphonith::CheckIfWake() const {
    if (isBurning) return true;
    // An activated trigger is not enough by itself, as the Zezo must also be on the sleeper's
    // screen.
    return awakeTrigger && awakeTrigger->IsActivated() &&
           JX_ScreenManager::Instance->SameScreen(physicsComponent->GetPosition(),
                                                  JX_GameWorldManager::Instance->GetZezoPosition());
}

void JX_LogicShyphonith::SetTangible(bool tangible) {
    auto& ignored = physicsComponent->doNotCollisionWith;
    // The ignore list itself records the state, so repeated calls neither add the layer twice nor
    // recalculate the layers for nothing.
    const bool isTangible = std::ranges::count(ignored, CollisionLayer::Zezo) == 0;
    if (tangible == isTangible) return;
    if (tangible) {
        std::erase(ignored, CollisionLayer::Zezo);
    } else {
        ignored.push_back(CollisionLayer::Zezo);
    }
    physicsComponent->RecalculateCollisionsLayers();
}
