// What the Zezo does and shows on entering a state.

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/physics/physics_character.h"

using enum LogicState;

namespace {

constexpr float kJumpParticleZ = -6.65f;

}  // namespace

// The order matters. Entry actions run before the base class call because they read currentState
// as the state being left. The pose comes after them because it uses sides they have just stored,
// such as pushStartLookingRight.
void JX_LogicZezo::ChangeState(LogicState state) {
    // An unknown state is reported but still entered; ShowPose then finds no row and leaves the
    // animation as it was.
    if (std::ranges::count(Poses(), state, &ZezoPose::state) == 0) ReportUnknownState(state);
    EnterShared(state);
    Enter(state);
    ShowPose(state);
    JX_Logic::ChangeState(state);
}

void JX_LogicZezo::EnterShared(LogicState state) {
    JX_PhysicsCharacter& body = *physicsComponent;
    switch (state) {
        case Idle:
            // Coming back from a blink keeps the time already spent idling; otherwise regular
            // blinks could put off the cold and hot idles for good.
            if (currentState != IdleBlink) currentIdleTimeBeforeAlternateIdle = 0;
            currentTimeBetweenLinksLeft = timeBetweenBlinks;
            [[fallthrough]];
        case IdleBlink:
        case IdleAfterBorder: ForceDirection(MoveDirection::Stop); break;
        case Sneeze:
            doSneeze = false;
            currentTimeBetweenSneeze = minimumTimeBetweenSneeze;
            break;
        case Turn: lookingRightBeforeTurn = body.isLookingRight; break;
        case PushStart: pushStartLookingRight = body.isLookingRight; break;
        case PushEnd:
            // In the air the body keeps its speed and its input; only a push that ends on the
            // ground is braked.
            if (!body.IsGrounded()) break;
            body.DisableInputMovement();
            Stop();
            break;
        case JumpStart: body.Jump(); break;
        case JumpRising:
        case Fall:
            // Letting go of a wall or the roof sounds like a jump, though it does not pass through
            // JumpStart.
            if (currentState == StickedStart || currentState == StickedLoop) PlaySound("Zezo_Salto");
            break;
        case Landing:
            wasLookingRightWhenStartedLanding = body.isLookingRight;
            PlayLandingSound("Zezo_Land");
            break;
        case Crash: nextLandIsCrash = false; break;
        case StickedStart: EnterStuck(); break;
        case Die:
            body.SetForceUnattachAllParticles(true);
            PlaySound("Zezo_Die");
            Suspend();
            break;
        case StoryTellingMode:
            Stop();
            body.affectedByGravity = false;
            break;
        case Look:
            doLookAnimation = false;
            ForceDirection(MoveDirection::Stop);
            break;
        case TeleportAppearStart: doTeleportAppear = false; break;
        case TeleportDisappear: doTeleportDisappear = false; break;
        case DoTransformStart:
        case LogicState::DoTransform:
            // Cleared on entering either state, so each transformation plays its cues anew.
            hasDoneTransformSound = {};
            Stop();
            SetCanControl(false);
            break;
        default: break;
    }
}

void JX_LogicZezo::Enter(LogicState state) {
    JX_PhysicsCharacter& body = *physicsComponent;
    switch (state) {
        case Sneeze: PlaySound("ZEZO_SNEEZE"); break;
        // Stored because the pose AsSlid reads it later, when the speed may have changed. A speed
        // of exactly zero counts as left.
        case SlideLoop: lastSlideLoopWasRight = body.GetVelocity().x > 0; break;
        case JumpStart:
            SpawnJumpParticles();
            // EnterShared has already called Jump, so this tells whether the body really took off;
            // a refused jump makes no sound.
            if (body.isJumping) PlaySound("Zezo_Salto");
            [[fallthrough]];
        case JumpRising:
        case JumpTop:
        // The press is used up here, so the one that started this jump cannot start another at
        // touchdown.
        case Fall: jumpButtonPressed = false; break;
        case Crash:
            // The shake depends on the sound, so brown paint swallows both. Control is taken
            // either way and returns in Leave.
            if (PlayLandingSound("Zezo_crash")) {
                JX_GameWorldManager::Instance->ActivateRamble(RambleType::Crash, false, false, 0);
            }
            SetCanControl(false);
            break;
        case StickedStart: body.ChangeColliderHeight(physicsHeightWhenSticked, Direction::Floor, false); break;
        case DieByFalling: sprite->Disable(); break;
        case LearnColor: Stop(); break;
        case TeleportAppearStart:
        case TeleportDisappear: EnterTeleport(); break;
        default: break;
    }
}

// Only one side is stored even if several touch: the roof comes first, then the left wall, then
// the right. A grip on the roof leaves the facing as it is, while a wall turns the body towards
// it.
void JX_LogicZezo::EnterStuck() {
    if (physicsComponent->isStickedToTop) {
        stickedStartDirection = Direction::Roof;
    } else if (physicsComponent->isStickedToLeft) {
        stickedStartDirection = Direction::Left;
        ForceDirection(MoveDirection::Left);
    } else if (physicsComponent->isStickedToRight) {
        stickedStartDirection = Direction::Right;
        ForceDirection(MoveDirection::Right);
    }
}

void JX_LogicZezo::EnterTeleport() {
    PlaySound("Teleport");
    Suspend();
    physicsComponent->SetOnAir();
}

// Nothing here is undone by itself. Leaving TeleportAppear restores all three; a death leaves them
// off when its state ends.
void JX_LogicZezo::Suspend() {
    Stop();
    physicsComponent->Disable();
    physicsComponent->affectedByGravity = false;
    SetCanControl(false);
}

// Brown paint swallows the sound.
bool JX_LogicZezo::PlayLandingSound(std::string_view effect) const {
    const JX_Collision& floor = physicsComponent->collisionInfo.Floor.collisionWithTerrain;
    // False also tells the caller that the landing was muffled; on brown paint PlaySound is not
    // even called.
    return !(floor.hasCollided && floor.collisionColor == TerrainColor::Brown) && PlaySound(effect);
}

void JX_LogicZezo::SpawnJumpParticles() {
    const float width = physicsComponent->GetWidth();
    const Vec3 feet = physicsComponent->GetBottomCenterPosition();
    // Everything scales with the body: a width of 2 and the default ratio of 0.05 put the particle
    // 0.1 below the feet and pass a final value of 1.
    JX_GameWorldManager::Instance->InitParticle(ParticleType::JumpStart, ParticleAnchor::UpperCenter,
                                                {feet.x, feet.y - width * widthPercToCenterParticle, kJumpParticleZ},
                                                {}, width / 2);
}

// The first row that fits wins, so in the table a row with a condition must stand before the
// Always row of the same state. A fitting row without a clip ends the search and lets the running
// animation go on.
void JX_LogicZezo::ShowPose(LogicState state) {
    for (const ZezoPose& pose : Poses()) {
        if (pose.state != state || !Holds(pose.when)) continue;
        if (!pose.clip.empty()) SetAnimation(pose.clip, FacesRight(pose.facing));
        return;
    }
}

bool JX_LogicZezo::Holds(ZezoPose::When condition) const {
    switch (condition) {
        using enum ZezoPose::When;
        case Smashed: return dieAnim == Dying::Smashed;
        case Sucked: return dieAnim == Dying::Sucked;
        case OnRoof: return physicsComponent->isStickedToTop;
        case OnLeftWall: return physicsComponent->isStickedToLeft;
        case OnRightWall: return physicsComponent->isStickedToRight;
        case Always: break;
    }
    return true;
}

bool JX_LogicZezo::FacesRight(ZezoPose::Facing facing) const {
    switch (facing) {
        using enum ZezoPose::Facing;
        case Ahead: return physicsComponent->isLookingRight;
        case Behind: return !physicsComponent->isLookingRight;
        case AsPushed: return pushStartLookingRight;
        case AsSlid: return lastSlideLoopWasRight;
        // At a left border the pose faces right, at any other it faces left.
        case AsBorder: return physicsComponent->isAtBorderLeft;
        case Right: break;
    }
    return true;
}

void JX_LogicZezo::SetAnimation(std::string_view animation, bool isLookingRight) {
    sprite->SetAnimation(animation, isLookingRight);
    // The glow gets the same clip and side as the body, so the two shapes match.
    zezoAuraSprite->SetAnimation(animation, isLookingRight);
}
