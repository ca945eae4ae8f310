// Which state the Zezo goes to next, and what it undoes on leaving one.

#include <vector>

#include "engine/core/vector_join.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/logic/first_due_state.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/physics/physics_character.h"

using enum LogicState;

namespace {

using States = std::vector<LogicState>;
using engine::operator+;

// States that cut another short as soon as they are due, most urgent first.
const States kDeaths = {Die, DieByFalling};
const States kWishes = {Die, DoTransformStart, Look, DieByFalling};
const States kScripts = {LearnColor, TeleportAppearStart, TeleportDisappear, StoryTellingMode};
const States kFooting = {StickedStart, SlideLoop, Fall, JumpStart};

// The joined lists are built at start-up from top to bottom, so each must stand below the lists it
// is made of.
const States kWhileIdle = kWishes + States{LearnColor, StoryTellingMode} + kFooting;
const States kWhileAtBorder = kWishes + kScripts + kFooting;
const States kWhileGliding = kWhileAtBorder + States{PushStart};
const States kWhileStanding = kDeaths + kScripts + kFooting;
const States kWhileWalking = kWhileStanding + States{PushStart};
// Unlike the other lists on the ground, a push here comes before a fall or a jump.
const States kWhileBraking = kDeaths + kScripts + States{StickedStart, SlideLoop, PushStart, Fall, JumpStart};
const States kWhileRising = kDeaths + kScripts + States{StickedStart, SlideLoop};
const States kWhileFalling = kDeaths + kScripts + States{StickedStart, Bouncing, SlideLoop};
const States kWhileLanding = kWhileFalling + States{JumpStart};
// A jump press is not listed: UpdateState turns it into a release of the grip, and DecideStuck
// picks what follows.
const States kWhileStuck = kDeaths + kScripts;
// A push or a grip that has just begun lets a story or a lesson in before a teleport, or after it.
const States kWhilePushStarting =
    kDeaths + States{LearnColor, StoryTellingMode, TeleportAppearStart, TeleportDisappear} + kFooting;
const States kWhileSticking = kDeaths + States{TeleportAppearStart, TeleportDisappear, LearnColor, StoryTellingMode};
const States kWhileSliding = kWhileStuck + States{StickedStart};

// The returned span views the lists above and copies nothing. It is empty both for idle states,
// which test kWhileIdle in UpdateIdle, and for scripted ones, which run on even if the Zezo is
// killed meanwhile.
std::span<const LogicState> InterruptionsOf(LogicState state) {
    switch (state) {
        case IdleAfterBorder: return kWhileAtBorder;
        case IceStopLoop: return kWhileGliding;
        case IdleBorder:
        case Turn:
        case PushLoop:
        case PushEnd: return kWhileStanding;
        case PushStart: return kWhilePushStarting;
        case HotToIdle:
        case WalkStart:
        case Walk:
        case IceWalkStart:
        case IceWalkLoop:
        case IceWalkEnd: return kWhileWalking;
        case IceStopEnd: return kWhileBraking;
        case JumpStart:
        case JumpRising:
        case Bouncing:
        case JumpTop: return kWhileRising;
        case Fall: return kWhileFalling;
        case Landing:
        case Crash:
        case SlideStop: return kWhileLanding;
        case StickedStart: return kWhileSticking;
        case StickedLoop: return kWhileStuck;
        case SlideLoop: return kWhileSliding;
        // Decide reads an empty list as "scripted", so a new state on foot needs a case here;
        // otherwise it ends up in DecideScripted and is logged as not recognized.
        default: return {};
    }
}

bool IsCold() {
    const LevelTemperature temperature = JX_GameWorldManager::Instance->GetLevelTemperature();
    return temperature == LevelTemperature::Cold || temperature == LevelTemperature::VeryCold;
}

}  // namespace

// Picks the next state in two steps: the first due interruption of the current state wins, and
// only without one does Decide look at clips and movement. Leave runs only on a real change and
// while currentState is still the old state, which is how it knows what to undo.
LogicState JX_LogicZezo::UpdateState() {
    if (JX_GameWorldManager::Instance->IsGodModeActivated()) isDead = false;
    // The grip is released before anything is decided, so DecideStuck reads the body as it is
    // after the release.
    if (currentState == StickedLoop && jumpButtonPressed) physicsComponent->UnStick();

    const std::optional<LogicState> interruption = FirstDue(InterruptionsOf(currentState));
    const LogicState next = interruption ? *interruption : Decide();
    if (next != currentState) Leave(next);
    return next;
}

bool JX_LogicZezo::IsDue(LogicState state) const {
    const JX_PhysicsCharacter& body = *physicsComponent;
    switch (state) {
        case Die: return isDead;
        case DieByFalling: return enableDie && body.IsOverOutOfTerrainElapsedTime();
        case DoTransformStart: return doTransform;
        case Look: return doLookAnimation;
        case LearnColor: return learnColor;
        case TeleportAppearStart: return doTeleportAppear;
        case TeleportDisappear: return doTeleportDisappear;
        case StoryTellingMode: return inStoryTellingMode;
        case StickedStart: return body.IsStickedNotFloor();
        case Bouncing: return body.isBouncing;
        // A brief slide does not count: with the default of 0.2 seconds, 0.15 seconds of sliding
        // changes nothing, while 0.25 seconds starts the loop.
        case SlideLoop: return body.IsSliding() && body.timeSliding > timeToActivateSlidingState;
        // Being airborne in a jump is not a fall; this holds for a body that left the ground
        // without jumping, or whose jump is over.
        case Fall: return body.IsOnAir() && !body.isJumping;
        case JumpStart: return jumpButtonPressed;
        case PushStart: return body.isPushingSomething;
        default: return false;
    }
}

std::optional<LogicState> JX_LogicZezo::FirstDue(std::span<const LogicState> states) const {
    return FirstDueState(states, [this](LogicState state) { return IsDue(state); });
}

LogicState JX_LogicZezo::Decide() {
    switch (currentState) {
        case Idle: return UpdateNormalIdle();
        case IdleBlink:
        case IdleCold:
        case IdleToHot:
        case IdleHot:
        case Sneeze: return DecideIdleVariant();
        case Turn: return DecideTurn();
        case JumpStart:
        case JumpRising:
        case Bouncing:
        case JumpTop:
        case Fall: return DecideInAir();
        case StickedStart:
        case StickedLoop: return DecideStuck();
        // On-foot states all have interruptions and scripted ones have none, so the empty list
        // tells the two groups apart.
        default: return InterruptionsOf(currentState).empty() ? DecideScripted() : DecideOnFoot();
    }
}

// Shared by all idle states. The order is the priority: interruptions, walking, the border,
// gliding, turning, and last a chance sneeze. An empty result means the caller may go on with its
// own idle animation.
std::optional<LogicState> JX_LogicZezo::UpdateIdle() {
    // Counted down before any return, so a frame that ends the idle still shortens the wait for
    // the next sneeze.
    currentTimeBetweenSneeze = std::max(currentTimeBetweenSneeze - engine::DeltaTime(), 0.0f);
    if (const auto interruption = FirstDue(kWhileIdle)) return interruption;
    if (physicsComponent->HasTriedToMove()) return TurnOr(WalkStart);
    if (physicsComponent->IsAtTerrainBorder()) return IdleBorder;
    if (IsGliding()) return IceStopLoop;
    if (physicsComponent->HasChangedDirection()) return Turn;
    // The chance is drawn per frame, not per second: with the default of 0.01, a sneeze comes
    // after about 100 cold idle frames on average once the wait is over.
    if (IsCold() && engine::RandomValue() < autoSneezePerc && currentTimeBetweenSneeze <= 0) return Sneeze;
    return std::nullopt;
}

LogicState JX_LogicZezo::UpdateNormalIdle() {
    if (const auto next = UpdateIdle()) return *next;

    // EnterShared clears this timer on entering Idle, except from a blink, so blinking does not
    // restart the wait. With the default of 1.5 seconds, a cold request made after 1 second of
    // idling is met half a second later.
    currentIdleTimeBeforeAlternateIdle += engine::DeltaTime();
    const bool settled = currentIdleTimeBeforeAlternateIdle >= idleTimeBeforeAlternateIdle;
    if (doIdleCold && settled) return IdleCold;
    if (doIdleHot && settled) return IdleToHot;
    // A requested sneeze needs neither cold weather nor the end of the wait between sneezes; those
    // bind only the chance sneeze in UpdateIdle.
    return doSneeze ? Sneeze : UpdateBlink();
}

LogicState JX_LogicZezo::UpdateBlink() {
    // Refilled on each entry into Idle, so the time between blinks is counted from the end of the
    // last one.
    currentTimeBetweenLinksLeft -= engine::DeltaTime();
    return currentTimeBetweenLinksLeft <= 0 ? IdleBlink : Idle;
}

LogicState JX_LogicZezo::DecideIdleVariant() {
    if (const auto next = UpdateIdle()) {
        // Walking off goes through HotToIdle only once the hot pose has got far enough. With the
        // default of 4, frame 3 of IdleToHot leads straight to WalkStart and frame 4 leads to
        // HotToIdle. Other exits, such as Turn, skip the thaw.
        const bool melted =
            currentState == IdleHot ||
            (currentState == IdleToHot && sprite->GetCurrentFrame() >= minFrameToSwitchAnimationIdleToHot);
        return *next == WalkStart && melted ? HotToIdle : *next;
    }
    switch (currentState) {
        case IdleCold: return doSneeze ? Sneeze : IdleCold;
        case IdleToHot: return WhenClipEnds(IdleHot);
        case IdleHot: return IdleHot;
        // A blink or a sneeze plays once and returns to Idle, whereas IdleCold and IdleHot hold
        // until something ends them.
        default: return WhenClipEnds(Idle);
    }
}

// Reached only when no interruption was due, so for most of these states falls, jumps and grips
// have been dealt with already. What is left depends on input, ice, borders and the end of the
// clip.
LogicState JX_LogicZezo::DecideOnFoot() {
    const JX_PhysicsCharacter& body = *physicsComponent;
    const bool moving = body.HasTriedToMove();
    const bool done = sprite->IsAnimationDone();
    // Compares with the side stored when the push or the landing began, so a body that has turned
    // at some point during the clip goes through Turn before it idles.
    const auto idleIfFacing = [&](bool right) { return body.isLookingRight == right ? Idle : Turn; };

    switch (currentState) {
        case IdleBorder:
            if (moving) return TurnOr(WalkStart);
            return body.IsAtTerrainBorder() ? WhenClipEnds(IdleAfterBorder) : IdleAfterBorder;
        case IdleAfterBorder:
            if (moving) return TurnOr(WalkStart);
            return IsGliding() ? IceStopLoop : TurnOr(WhenClipEnds(Idle));

        case HotToIdle:
        case WalkStart: return moving ? TurnOr(WhenClipEnds(Walk)) : Idle;
        case Walk:
            if (body.IsOverIce()) return IceWalkLoop;
            return moving ? TurnOr(Walk) : Idle;

        case PushStart: return body.isPushingSomething ? WhenClipEnds(PushLoop) : TurnOr(PushEnd);
        case PushLoop:
            if (!body.isPushingSomething) return TurnOr(PushEnd);
            // Reaching a border ends the push even if the object is still there; entering PushEnd
            // then stops a grounded body and blocks its input movement.
            return body.IsAtTerrainBorder() ? PushEnd : PushLoop;
        case PushEnd: return WhenClipEnds(idleIfFacing(pushStartLookingRight));

        // The nesting sets the priority: with TurnOr outside, a change of direction cuts the clip
        // short. Where WhenClipEnds is outside, as for Crash, the clip plays out before the
        // direction is looked at.
        case IceWalkStart: return moving ? TurnOr(WhenClipEnds(body.IsOverIce() ? IceWalkLoop : Walk)) : Idle;
        case IceWalkLoop: return moving && body.IsOverIce() ? TurnOr(IceWalkLoop) : IceWalkEnd;
        case IceWalkEnd:
            if (!done) return TurnOr(IceWalkEnd);
            if (moving) return TurnOr(Walk);
            return IsGliding() ? IceStopLoop : Idle;
        case IceStopLoop:
            if (moving) return TurnOr(IceWalkStart);
            return IsGliding() ? TurnOr(IceStopLoop) : IceStopEnd;
        case IceStopEnd:
            if (moving) return TurnOr(WalkStart);
            return done ? Idle : TurnOr(IceStopEnd);

        case SlideLoop:
            if (!body.IsSliding()) return SlideStop;
            // Fall is not among the interruptions of a slide, so it is tested here, after the end
            // of the slide: a body that no longer slides goes to SlideStop even if it is in the
            // air.
            return IsDue(Fall) ? Fall : SlideLoop;
        case SlideStop: return moving ? TurnOr(WalkStart) : WhenClipEnds(TurnOr(Idle));
        case Landing: return WhenClipEnds(idleIfFacing(wasLookingRightWhenStartedLanding));
        case Crash: return WhenClipEnds(TurnOr(Idle));
        default: return currentState;
    }
}

LogicState JX_LogicZezo::DecideTurn() {
    const JX_PhysicsCharacter& body = *physicsComponent;
    if (!sprite->IsAnimationDone()) return Turn;
    // The body turned again while the clip played. The state stays Turn, so ChangeState would not
    // show the other side, and the pose is shown from here. Two turns within one clip cancel out
    // and need no replay.
    if (body.isLookingRight != lookingRightBeforeTurn) {
        lookingRightBeforeTurn = body.isLookingRight;
        ShowPose(Turn);
        return Turn;
    }
    if (body.HasTriedToMove()) return TurnOr(WalkStart);
    return IsGliding() ? IceStopLoop : Idle;
}

LogicState JX_LogicZezo::DecideInAir() {
    const JX_PhysicsCharacter& body = *physicsComponent;
    switch (currentState) {
        case JumpStart:
            if (!body.isJumping) return JumpTop;
            return sprite->IsAnimationDone() ? JumpRising : StayFacingAhead();
        case JumpRising: return body.isJumping ? StayFacingAhead() : JumpTop;
        case Bouncing: return body.isBouncing ? StayFacingAhead() : JumpTop;
        case JumpTop:
            if (body.isBouncing) return Bouncing;
            // Ground reached before the clip ends skips Fall and goes straight to the landing.
            if (!body.IsOnAir()) return Touchdown();
            return sprite->IsAnimationDone() ? Fall : StayFacingAhead();
        default:
            // While the press that cancelled a bounce is held, it must not become a jump.
            if (body.IsOnAir() || body.CancelledBounce()) return StayFacingAhead();
            // Entering Fall clears the press, so one found here was made during the fall. It
            // becomes a jump at once, without a landing.
            if (jumpButtonPressed) return JumpStart;
            // A scripted walk goes on without a pause for Landing or Crash.
            return autoMoveActivated ? Walk : Touchdown();
    }
}

LogicState JX_LogicZezo::DecideStuck() const {
    const JX_PhysicsCharacter& body = *physicsComponent;
    if (body.isJumping) return JumpRising;
    if (!body.IsStickedNotFloor()) return Fall;
    if (currentState == StickedLoop) return StickedLoop;

    // The grip settles only on the side that EnterStuck stored. If the body has moved from the
    // left wall to the roof meanwhile, the clip ends in Fall, where StickedStart is due again and
    // stores the new side.
    const bool onSameSide = (stickedStartDirection == Direction::Roof && body.isStickedToTop) ||
                            (stickedStartDirection == Direction::Left && body.isStickedToLeft) ||
                            (stickedStartDirection == Direction::Right && body.isStickedToRight);
    return WhenClipEnds(onSameSide ? StickedLoop : Fall);
}

LogicState JX_LogicZezo::DecideScripted() {
    switch (currentState) {
        case Die:
            if (!sprite->IsAnimationDone()) return Die;
            // Hidden once the death clip is over, then the same reset as for DieByFalling, which
            // has no clip to wait for.
            sprite->Disable();
            [[fallthrough]];
        case DieByFalling: JX_GameWorldManager::Instance->ResetAndReturnToLastCheckPoint(true); return currentState;
        case LearnColor: return learnColor ? LearnColor : Idle;
        // Ends in Fall wherever the Zezo is, since the story switched gravity off; on the ground,
        // the fall turns into a touchdown on a later update.
        case StoryTellingMode: return inStoryTellingMode ? StoryTellingMode : Fall;
        case Look: return WhenClipEnds(Idle);
        case TeleportAppearStart: return WhenClipEnds(TeleportAppear);
        case TeleportAppear: return WhenClipEnds(Fall);
        case DoTransformStart: return WhenClipEnds(LogicState::DoTransform);
        case LogicState::DoTransform: PlayTransformSounds(); return WhenClipEnds(TransformDone);
        // Neither state ends by itself; only a state change from elsewhere leads out.
        case TeleportDisappear:
        case TransformDone: return currentState;
        default: engine::LogError("ERROR {} State not recognized!", Name()); return currentState;
    }
}

// Undoes what entering the old state set up, so an effect added to an entry that should end with
// the state needs its counterpart here. It runs before the entry actions of the next state, which
// may take control away again.
void JX_LogicZezo::Leave(LogicState next) {
    switch (currentState) {
        case Sneeze:
            // A sneeze that ran to its end goes to Idle and may ring out; one cut short is
            // silenced.
            if (next != Idle) StopFx("ZEZO_SNEEZE", true);
            break;
        case PushEnd: physicsComponent->EnableInputMovement(); break;
        case Crash:
            // Entering Crash took control away. A death or a story that cuts it short must keep it
            // off.
            if (!isDead && !inStoryTellingMode) SetCanControl(true);
            break;
        case SlideStop:
            // Sliding on or bouncing is not yet the end of the fall, so a crash in waiting is kept
            // for the real landing.
            if (physicsComponent->IsGrounded() && next != SlideLoop && next != Bouncing) ForgoCrash();
            break;
        case StickedStart:
        case StickedLoop:
            ForgoCrash();
            // The low collider set on entering StickedStart must last through StickedLoop, so only
            // letting go restores the height.
            if (next != StickedLoop) {
                physicsComponent->ChangeColliderHeight(physicsHeightWhenNotSticked, Direction::Roof, true);
            }
            break;
        case StoryTellingMode: physicsComponent->affectedByGravity = true; break;
        case Look: SetCanControl(true); break;
        case TeleportAppear:
            // Takes back what Suspend did in TeleportAppearStart; until here the body stays off
            // through both arrival clips.
            physicsComponent->Enable();
            physicsComponent->affectedByGravity = true;
            SetCanControl(true);
            break;
        default: break;
    }
}

// A fall that a slope or brown paint has broken never lands, and only the landing would give control back.
void JX_LogicZezo::ForgoCrash() {
    // Does nothing unless a crash was pending, so control taken by a script for another reason is
    // not handed back. The flag is cleared even if the Zezo is dead or in a story, and during a
    // scripted walk control stays off.
    if (std::exchange(nextLandIsCrash, false) && !isDead && !inStoryTellingMode) SetCanControl(!autoMoveActivated);
}

bool JX_LogicZezo::IsGliding() const {
    return physicsComponent->IsOverIce() && physicsComponent->GetVelocity().x != 0;
}

LogicState JX_LogicZezo::WhenClipEnds(LogicState next) const {
    return sprite->IsAnimationDone() ? next : currentState;
}

LogicState JX_LogicZezo::TurnOr(LogicState next) const {
    return physicsComponent->HasChangedDirection() ? Turn : next;
}

LogicState JX_LogicZezo::StayFacingAhead() {
    // Staying in a state does not pass through ChangeState, so the pose must be shown again here
    // to face the new side.
    if (physicsComponent->HasChangedDirection()) ShowPose(currentState);
    return currentState;
}

void JX_LogicZezo::PlayTransformSounds() {
    const std::pair<int, std::string_view> cues[] = {
        {transformFrameSound1, "Zezo_crash"}, {transformFrameSound2, "Zezo_crash"}, {transformFrameSound3, "Teleport"}};
    for (std::size_t i = 0; i < std::size(cues); ++i) {
        const auto& [frame, effect] = cues[i];
        if (hasDoneTransformSound[i] || sprite->GetCurrentFrame() < frame) continue;
        hasDoneTransformSound[i] = true;
        PlaySound(effect);
        // At most one cue sounds per update. With cues at frames 10 and 12 and a jump from frame 9
        // to 13, the first plays now and the second on the next update, provided the clip has not
        // ended.
        return;
    }
}
