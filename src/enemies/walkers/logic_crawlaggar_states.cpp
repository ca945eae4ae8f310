/*
 * Runs the walker's state machine. UpdateState hands the current state to a function that steers
 * the body, looks for reasons to leave and returns the next state, while ChangeState does the
 * entry work of clip, sound, direction and range. Reasons are listed in order of precedence and
 * IsDue tests them one at a time, so death comes before paint, and paint before sight. The
 * unmorphed and morphed forms share the functions for being stuck, sliding, falling and landing,
 * each passing its own table of states.
 */
#include "enemies/walkers/logic_crawlaggar.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/logic/first_due_state.h"
#include "framework/world/game_world_manager.h"
#include "terrain/physics/physics_character.h"

using enum LogicState;

/// The states through which one of the two forms meets paint, gravity and death.
struct JX_LogicCrawlaggar::Form {
    // The two tables below are filled by position, so this order must match theirs. The moving
    // state is the one to go back to when the trouble is over.
    LogicState moving, die, stuck, stuckLoop, slide, fall, bouncing, landing;
};

const JX_LogicCrawlaggar::Form JX_LogicCrawlaggar::kUnmorphed{
    Walk,          DieUnmorphed,      StickedStartUnmorphed, StickedLoopUnmorphed, SlideLoopUnmorphed,
    FallUnmorphed, BouncingUnmorphed, LandingUnmorphed};
const JX_LogicCrawlaggar::Form JX_LogicCrawlaggar::kMorphed{
    Chase,       DieMorphed,      StickedStartMorphed, StickedLoopMorphed, SlideLoopMorphed,
    FallMorphed, BouncingMorphed, LandingMorphed};

void JX_LogicCrawlaggar::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            Show("Idle");
            RecalculateChaseRangeQuad(false);
            break;
        case Walk:
        case IceWalkLoop:
            Show("Walk");
            ResumePatrol();
            RecalculateChaseRangeQuad(false);
            break;
        case Turn:
            ShowInverted("Turn");
            RecalculateChaseRangeQuad(false);
            break;
        case TurnToChase:
            // Noticing comes first because it turns the body towards the prey, and the clip's side
            // is taken from the facing.
            NoticeZezo();
            ShowInverted("Turn");
            break;
        case WalkToChase:
            // LosingTargetToWalk plays this same clip forwards, so one clip serves both changes of
            // form.
            sprite->SetAnimation("ChaseToWalkMorph", IsLookingRight(), /*loopReverse=*/true);
            PlayFx("Crawlaggar_scream");
            NoticeZezo();
            break;
        case Chase:
            // The direction is not set here: it comes from NoticeZezo, or from LateReset for a
            // walker that starts in this state.
            EnterChase();
            ShowInverted("Chase");
            break;
        case IceChase:
            EnterChase();
            Show("IceChase");
            break;
        case Attack:
            Show("Attack");
            // The kill belongs to entering the state, so Attack must be chosen only when there is
            // contact.
            KillZezo();
            break;
        case LosingTargetScream:
        case ScreamAfterAttack:
            PlayFx("Crawlaggar_scream");
            Show("Scream");
            break;
        case LosingTargetToWalk: Show("ChaseToWalkMorph"); break;
        case CrashUnmorphed:
            ForceChangeDirection();
            Show("CrashUnmorphed");
            break;
        case CrashMorphed:
            // The clip is chosen before the turn, so it shows the side that met the wall.
            // CrashUnmorphed turns first.
            Show("CrashMorphed");
            ForceChangeDirection();
            PlayFx("Crawlaggar_crashes");
            break;
        case StickedStartUnmorphed: EnterStuck("GlueSidesUnmorphed", /*turnToWall=*/true); break;
        case StickedStartMorphed: EnterStuck("GlueSidesMorphed", /*turnToWall=*/true); break;
        case StickedLoopUnmorphed: EnterStuck("GlueSidesLoopUnmorphed"); break;
        case StickedLoopMorphed: EnterStuck("GlueSidesLoopMorphed"); break;
        // A slide can carry the body against its facing, so the clip follows the slide.
        case SlideLoopUnmorphed: sprite->SetAnimation("Walk", physicsComponent->isSlidingRight); break;
        case SlideLoopMorphed: sprite->SetAnimation("IceChase", physicsComponent->isSlidingRight); break;
        case FallUnmorphed:
        case BouncingUnmorphed: Show("FallUnmorphed"); break;
        // Only a fall screams; a bounce shares the clip without the sound.
        case FallMorphed: PlayFx("Crawlaggar_scream"); [[fallthrough]];
        case BouncingMorphed: Show("FallMorphed"); break;
        case LandingUnmorphed:
        case LandingMorphed:
            PlayFx("Crawlaggar_crashes");
            Show(state == LandingMorphed ? "LandingMorphed" : "LandingUnmorphed");
            break;
        case DieUnmorphed: EnterDeath("DieUnmorphed"); break;
        case DieMorphed: EnterDeath("DieMorphed"); break;
        case DieByFalling: PlayFx("Crawlaggar_dies", /*ignorePosition=*/true); break;
        case Disactivated: Vanish(); break;
        default: break;
    }
    // Comes last because ResumePatrol above still needs currentState to be the state being left.
    JX_Logic::ChangeState(state);
}

void JX_LogicCrawlaggar::NoticeZezo() {
    hasBeenChasing = true;
    // The direction is set before the box is rebuilt, since RangeQuad lays the box out along the
    // facing.
    SetChasingDirection(JX_GameWorldManager::Instance->GetZezoPosition());
    RecalculateChaseRangeQuad(true);
}

void JX_LogicCrawlaggar::SetChasingDirection(Vec3 prey) {
    // Prey at exactly the same x counts as being to the left.
    chasingDirection = prey.x > physicsComponent->GetPosition().x ? MoveDirection::Right : MoveDirection::Left;
    ForceDirection(chasingDirection);
}

void JX_LogicCrawlaggar::EnterChase() {
    // The time may still stand at its limit from an earlier chase, and would then end this one at
    // once.
    currentTimeSinceLostTarget = 0;
    hasBeenChasing = true;
    RecalculateChaseRangeQuad(true);
}

void JX_LogicCrawlaggar::EnterDeath(std::string_view clip) {
    PlayFx("Crawlaggar_dies");
    physicsComponent->SetForceUnattachAllParticles(true);
    // The body stays off during the death clip, so a dying walker makes no new contacts. Reset
    // switches it on again.
    physicsComponent->Disable();
    Show(clip);
}

void JX_LogicCrawlaggar::EnterStuck(std::string_view wallClip, bool turnToWall) {
    JX_PhysicsCharacter& body = *physicsComponent;
    // DecideStuck has to switch the body on again on its way out.
    body.Disable();
    // The roof has one clip for both forms, while the walls use the clip passed in. If no side is
    // marked, the clip stays as it was.
    if (body.isStickedToTop) {
        ShowInverted("GlueTopLoopUnmorphed");
    } else if (body.isStickedToLeft || body.isStickedToRight) {
        // Only the two start states turn the body; the loops that follow keep that facing.
        if (turnToWall) ForceDirection(body.isStickedToLeft ? MoveDirection::Left : MoveDirection::Right);
        sprite->SetAnimation(wallClip, !body.isStickedToLeft);
    }
}

LogicState JX_LogicCrawlaggar::UpdateState() {
    switch (currentState) {
        case Idle: return DecideIdle();
        case Walk: return DecideWalk();
        case IceWalkLoop: return DecideIceWalk();
        case Turn:
        case TurnToChase: return DecideTurn();
        case WalkToChase: return DecideMorph();
        case Chase: return DecideChase();
        case IceChase: return DecideIceChase();
        case Attack: return DecideAttack();
        case ScreamAfterAttack: return DecideGloating();
        case LosingTargetScream: return DecideScream();
        case LosingTargetToWalk: return DecideCalmingDown();
        case CrashUnmorphed: return DecideCrashUnmorphed();
        case CrashMorphed: return Upset(kMorphed).value_or(WhenClipEnds(LosingTargetToWalk));
        case StickedStartUnmorphed:
        case StickedLoopUnmorphed: return DecideStuck(kUnmorphed);
        case StickedStartMorphed:
        case StickedLoopMorphed: return DecideStuck(kMorphed);
        case SlideLoopUnmorphed: return DecideSlide(kUnmorphed);
        case SlideLoopMorphed: return DecideSlide(kMorphed);
        case FallUnmorphed:
        case BouncingUnmorphed: return DecideInAir(kUnmorphed);
        case FallMorphed:
        case BouncingMorphed: return DecideInAir(kMorphed);
        case LandingUnmorphed: return DecideLanding(kUnmorphed);
        case LandingMorphed: return DecideLanding(kMorphed);
        case DieUnmorphed:
        case DieMorphed: return WhenClipEnds(Disactivated);
        case DieByFalling: return Disactivated;
        case Disactivated:
            // A respawn resets the walker, so the current state is read afterwards and returned,
            // and a state set by the reset can stand.
            if (respawnWhenDead) Respawn();
            break;
        default: ReportUnknownState(currentState);
    }
    return currentState;
}

// Tells whether the cause of a state is present, without regard to the current state. Some answers
// therefore make sense only in context: landing is due whenever the body is not in the air, so
// DecideInAir asks for it only during a fall. Attack and TurnToChase share one cause, and the
// caller's list decides which is meant. A state without a cause here is never due.
bool JX_LogicCrawlaggar::IsDue(LogicState state) const {
    const JX_PhysicsCharacter& body = *physicsComponent;
    switch (state) {
        case Die:
        case DieUnmorphed:
        case DieMorphed: return isDead;
        case DieByFalling: return body.IsOverOutOfTerrainElapsedTime();
        case StickedLoop:
        case StickedStartUnmorphed:
        case StickedStartMorphed: return body.IsStickedNotFloor();
        case SlideLoop:
        case SlideLoopUnmorphed:
        case SlideLoopMorphed: return body.IsSliding();
        case FallUnmorphed:
        case FallMorphed: return body.IsOnAir();
        case LandingUnmorphed:
        case LandingMorphed: return !body.IsOnAir();
        case BouncingUnmorphed:
        case BouncingMorphed: return body.isBouncing;
        case IceWalkLoop:
        case IceChase: return body.IsOverIce();
        case Turn: return body.HasChangedDirection();
        case WalkToChase: return SeesZezo();
        case Attack:
        case TurnToChase: return HasCollidedWithZezo();
        default: return false;
    }
}

std::optional<LogicState> JX_LogicCrawlaggar::FirstDue(std::initializer_list<LogicState> states) const {
    return FirstDueState({states.begin(), states.size()}, [this](LogicState state) { return IsDue(state); });
}

/// Whatever sweeps it off its feet.
std::optional<LogicState> JX_LogicCrawlaggar::Upset(const Form& form) const {
    // The order is the precedence: a walker that is dead and in the air dies instead of falling.
    return FirstDue({form.die, DieByFalling, form.stuck, form.slide, form.fall});
}

LogicState JX_LogicCrawlaggar::WhenClipEnds(LogicState next) const {
    return sprite->IsAnimationDone() ? next : currentState;
}

LogicState JX_LogicCrawlaggar::DecideIdle() {
    KillZezoIfCollided();
    if (const auto next = FirstDue({DieUnmorphed, DieByFalling, StickedStartUnmorphed})) return *next;
    if (!CheckIfBorder() && SeesZezo()) return WalkToChase;
    if (HasCollidedWithZezo() || IsNudgedFromBehind()) return TurnToChase;
    // Enters Idle again to rebuild the clip and the chase box, which would otherwise still point
    // the old way.
    if (physicsComponent->HasChangedDirection()) ChangeState(Idle);
    StopMovement();
    return Idle;
}

LogicState JX_LogicCrawlaggar::DecideWalk() {
    // Both calls below use the ledge flags, so they are refreshed first.
    UpdateIsAtBorder();
    StopIfBorder();
    DoWalkMovement();
    KillZezoIfCollided();
    if (const auto next = FirstDue({DieUnmorphed, DieByFalling, StickedStartUnmorphed, SlideLoopUnmorphed}))
        return *next;
    // A walker that starts in Idle does not patrol before its first chase: if it comes to Walk
    // after being stuck, say, it goes back to standing. Once it has chased, it walks on.
    if (!hasBeenChasing && initialState == Idle) return Idle;
    return FirstDue({IceWalkLoop, FallUnmorphed, Turn, WalkToChase, TurnToChase}).value_or(Walk);
}

LogicState JX_LogicCrawlaggar::DecideIceWalk() {
    // Has to be read before DoWalkMovement, which turns the walker round at a wall; asked later,
    // the test would look the other way.
    const bool hasCrashed = CheckIfCrash().has_value();
    DoWalkMovement();
    KillZezoIfCollided();
    if (const auto next = FirstDue({DieUnmorphed, DieByFalling, StickedStartUnmorphed, SlideLoopUnmorphed}))
        return *next;
    if (!physicsComponent->IsOverIce()) return Walk;
    if (IsDue(FallUnmorphed)) return FallUnmorphed;
    return hasCrashed ? Turn : FirstDue({Turn, WalkToChase, TurnToChase}).value_or(IceWalkLoop);
}

LogicState JX_LogicCrawlaggar::DecideTurn() {
    physicsComponent->SetNextMovement(MoveDirection::Stop);
    KillZezoIfCollided();
    // Sight is judged afresh on every update, so a Zezo that slips away during the turn leaves the
    // walker walking. A plain Turn leads to Walk whatever it sees.
    return Upset(kUnmorphed).value_or(WhenClipEnds(currentState == TurnToChase && SeesZezo() ? WalkToChase : Walk));
}

LogicState JX_LogicCrawlaggar::DecideMorph() {
    KillZezoIfCollided();
    if (const auto next = FirstDue({DieMorphed, DieByFalling, StickedStartMorphed, SlideLoopMorphed})) return *next;
    // Being in the air breaks off the morph only over ice. Elsewhere the clip runs out first, and
    // Chase then deals with the fall.
    return physicsComponent->IsOnAir() && physicsComponent->IsOverIce() ? FallMorphed : WhenClipEnds(Chase);
}

LogicState JX_LogicCrawlaggar::DecideChase() {
    UpdateIsAtBorder();
    StopIfBorder();
    const bool hasCrashed = CheckIfCrash().has_value();
    const bool isAtLedge = CheckIfBorder();
    PlayRunFx();
    // A wall counts as losing sight. Pressing against one with the Zezo still in range therefore
    // runs down the time, and the chase ends after timeUntilStopChasing.
    UpdateLostTarget(SeesZezo() && !hasCrashed);
    ChasePrey();

    auto next =
        FirstDue({DieMorphed, DieByFalling, Attack, IceChase, StickedStartMorphed, SlideLoopMorphed, FallMorphed});
    if (!next && (HasLostTarget() || isAtLedge || physicsComponent->HasChangedDirection())) {
        // Kept for DecideCalmingDown, which turns the walker away from the wall or ledge before it
        // walks again.
        hadCrashedOrFoundBorderBeforeLosingTarget = isAtLedge || hasCrashed;
        next = LosingTargetScream;
    }
    // PlayRunFx keeps the sound going from this state, so it is stopped on every way out.
    if (next) StopFx("Crawlaggar_chase");
    return next.value_or(Chase);
}

/// On ice it no longer looks out for ledges.
LogicState JX_LogicCrawlaggar::DecideIceChase() {
    const auto wall = CheckIfCrash();
    const bool isAtLedge = CheckIfBorder();
    UpdateLostTarget(SeesZezo() && !wall);
    ChasePrey();

    if (const auto next = FirstDue({DieMorphed, DieByFalling, Attack})) return *next;
    // Off the ice, Chase takes over before falls and paint are looked at, and makes those tests
    // itself.
    if (!physicsComponent->IsOverIce()) return Chase;
    if (const auto next = Upset(kMorphed)) return *next;
    // On ice a wall ends the charge at once, where Chase only lets the time run down.
    if (wall) return AfterCrash(*wall);
    if (!HasLostTarget() && !isAtLedge && !physicsComponent->HasChangedDirection()) return IceChase;
    hadCrashedOrFoundBorderBeforeLosingTarget = isAtLedge;
    return LosingTargetScream;
}

LogicState JX_LogicCrawlaggar::DecideAttack() {
    UpdateIsAtBorder();
    const auto wall = CheckIfCrash();
    ChasePrey();
    // Follows ChasePrey so that at a ledge the stop is the last request of the frame.
    StopIfBorder();
    if (const auto next = FirstDue({DieMorphed, DieByFalling, StickedStartMorphed, SlideLoopMorphed})) return *next;
    return wall ? AfterCrash(*wall) : WhenClipEnds(ScreamAfterAttack);
}

LogicState JX_LogicCrawlaggar::AfterCrash(TerrainColor wall) {
    // CrashMorphed turns the walker by itself. With the flag still set, DecideCalmingDown would
    // turn it a second time, back to the wall.
    hadCrashedOrFoundBorderBeforeLosingTarget = false;
    return wall == TerrainColor::Green ? Turn : CrashMorphed;
}

LogicState JX_LogicCrawlaggar::DecideGloating() {
    StopIfBorder();
    if (const auto next = Upset(kMorphed)) return *next;
    // Starts the clip again without entering the state, so the scream is not heard again. The
    // state repeats until one of the causes in Upset ends it.
    if (sprite->IsAnimationDone()) Show("Scream");
    return ScreamAfterAttack;
}

LogicState JX_LogicCrawlaggar::DecideScream() {
    // Upset tests death again, but Attack has to come between death and the causes that sweep it
    // away.
    if (const auto next = FirstDue({DieMorphed, DieByFalling, Attack})) return *next;
    return Upset(kMorphed).value_or(WhenClipEnds(LosingTargetToWalk));
}

LogicState JX_LogicCrawlaggar::DecideCalmingDown() {
    if (const auto next = FirstDue({DieUnmorphed, DieByFalling, Attack})) return *next;
    if (const auto next = Upset(kUnmorphed)) return *next;
    // While the clip runs this keeps the state, and at its end gives Walk. Only a finished clip
    // with the flag set gets past it, as after a chase that stopped at a ledge, and then the
    // walker turns round.
    if (!sprite->IsAnimationDone() || !hadCrashedOrFoundBorderBeforeLosingTarget) return WhenClipEnds(Walk);
    ForceChangeDirection();
    return Turn;
}

LogicState JX_LogicCrawlaggar::DecideCrashUnmorphed() {
    KillZezoIfCollided();
    if (const auto next = Upset(kUnmorphed)) return *next;
    if (sprite->IsAnimationDone()) ForceChangeDirection();
    return WhenClipEnds(IceWalkLoop);
}

/// Its body is switched off meanwhile, so the Zezo can walk through it.
LogicState JX_LogicCrawlaggar::DecideStuck(const Form& form) {
    StopMovement();
    auto next = FirstDue({form.die, DieByFalling});
    // Still held: a start state passes to its loop when the clip is done, and a loop stays as it
    // is.
    if (!next && physicsComponent->IsStickedNotFloor()) return WhenClipEnds(form.stuckLoop);
    // Once free it moves on if it is grounded and falls if not. StickedStartUnmorphed goes to Walk
    // even off the ground, and DecideWalk has its own test for a fall.
    if (!next) next = physicsComponent->IsGrounded() || currentState == StickedStartUnmorphed ? form.moving : form.fall;
    // Every release passes through here, because EnterStuck switched the body off. For a death,
    // EnterDeath switches it off again.
    EnablePhysicsAndCheckPossibleCollisions();
    return *next;
}

LogicState JX_LogicCrawlaggar::DecideSlide(const Form& form) {
    const bool canAttack = currentState == SlideLoopMorphed;
    // Unmorphed, it kills on touch and slides on. Morphed, contact leads to Attack, which kills on
    // entry, but only after death has been ruled out.
    if (!canAttack) KillZezoIfCollided();
    if (const auto next = FirstDue({form.die, DieByFalling})) return *next;
    if (canAttack && HasCollidedWithZezo()) return Attack;
    // The slide comes last: while it lasts and nothing else is due, this returns the present
    // state.
    if (const auto next = FirstDue({form.stuck, form.fall, form.slide})) return *next;
    // A slide can end a step short of a ledge, with speed enough to carry it over before it next looks ahead.
    if (!physicsComponent->IsOverIce()) {
        UpdateIsAtBorder();
        StopIfBorder();
    }
    return form.moving;
}

LogicState JX_LogicCrawlaggar::DecideInAir(const Form& form) {
    KillZezoIfCollided();
    if (const auto next = FirstDue({form.die, DieByFalling, form.stuck, form.slide})) return *next;
    LogicState next = physicsComponent->isBouncing ? form.bouncing : form.fall;
    // Landing is reached only from a fall. A bounce that ends on the ground first becomes a fall,
    // and lands on the update after that.
    if (currentState == form.fall && next == form.fall && IsDue(form.landing)) next = form.landing;
    if (next == currentState && physicsComponent->HasChangedDirection()) {
        // Only the picture is renewed for the new facing; entering FallMorphed again would repeat
        // the scream.
        Show(form.fall == FallMorphed ? "FallMorphed" : "FallUnmorphed");
    }
    return next;
}

LogicState JX_LogicCrawlaggar::DecideLanding(const Form& form) {
    KillZezoIfCollided();
    // A fall is not in the list, so losing the ground during the clip shows only once the moving
    // state tests for it.
    return FirstDue({form.die, DieByFalling, form.stuck, form.slide}).value_or(WhenClipEnds(form.moving));
}
