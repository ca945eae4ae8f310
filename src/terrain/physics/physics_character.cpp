/*
 * Turns requests to walk, jump and let go of a surface into motion of a character. SetNextMovement
 * stores the walking input, CalculateAccelerationInput reads it, and UpdateControlVars clears it,
 * so walking has to be requested anew for each step. Jump and UnStick write the velocity directly,
 * and the sticking, sliding and jumping flags decide which requests take effect.
 */
#include "terrain/physics/physics_character.h"

#include "terrain/physics/physics_manager.h"

namespace {
constexpr float kLipSeconds = 0.25f;
constexpr float kLipSpeed = 60;  // units a second; a body that has only begun to slide is slower
}  // namespace

void JX_PhysicsCharacter::Describe(engine::Schema<JX_PhysicsCharacter>& schema) {
    schema.Extends<JX_PhysicsMovable>()
        .Field("isLookingRight", &JX_PhysicsCharacter::isLookingRight)
        .Field("moveAcceleration", &JX_PhysicsCharacter::moveAcceleration)
        .Field("jumpSpeed", &JX_PhysicsCharacter::jumpSpeed)
        .Field("jumpWhileStickedModifier", &JX_PhysicsCharacter::jumpWhileStickedModifier)
        .Field("unstickSpeedFromRoof", &JX_PhysicsCharacter::unstickSpeedFromRoof)
        .Field("unstickSpeedX", &JX_PhysicsCharacter::unstickSpeedX)
        .Field("unstickSpeedY", &JX_PhysicsCharacter::unstickSpeedY)
        .Field("unStickingTime", &JX_PhysicsCharacter::unStickingTime);
}

void JX_PhysicsCharacter::Initialize() {
    JX_PhysicsMovable::Initialize();
    // Saved so that PreReset can bring back the facing that play has since changed.
    defaultLookingRight = isLookingRight;
}

void JX_PhysicsCharacter::PreReset() {
    JX_PhysicsMovable::PreReset();
    hasChangedDirection = false;
    Face(defaultLookingRight ? MoveDirection::Right : MoveDirection::Left);
}

void JX_PhysicsCharacter::Reset() {
    disableInputMovement = isUnsticking = false;
    currentTimeSinceUnsticked = 0;
    JX_PhysicsMovable::Reset();
}

void JX_PhysicsCharacter::SetNextMovement(MoveDirection newDirection, float relativeSpeed) {
    // These fields keep the direction as requested, even when it is replaced by Stop below.
    hasTriedToMoveLeft = newDirection == MoveDirection::Left;
    hasTriedToMoveRight = newDirection == MoveDirection::Right;
    lastInputDirection = newDirection;

    // The lockout runs down only in this method, so it stands still while nobody calls it.
    if (currentTimeSinceUnsticked > 0) currentTimeSinceUnsticked -= engine::DeltaTime();
    if (IsStickedNotFloor() || currentTimeSinceUnsticked > 0) newDirection = MoveDirection::Stop;
    inputMovement.x = MovementDirectionToFloat(newDirection) * relativeSpeed;
    CheckDirection(newDirection);
}

void JX_PhysicsCharacter::CheckDirection(MoveDirection direction) {
    // Compared before Face overwrites lastMovingDirection; a Stop leaves the old facing and never
    // counts as a change.
    hasChangedDirection = direction != MoveDirection::Stop && direction != lastMovingDirection;
    if (direction != MoveDirection::Stop) Face(direction);
}

void JX_PhysicsCharacter::Face(MoveDirection direction) {
    lastMovingDirection = direction;
    isLookingRight = direction == MoveDirection::Right;
}

Vec3 JX_PhysicsCharacter::CalculateAccelerationInput() const {
    if (disableInputMovement || IsSliding() || IsStickedNotFloor()) return {};
    return inputMovement * moveAcceleration;
}

void JX_PhysicsCharacter::Jump() {
    // The lip of a low step reads as a steep slope, and must not swallow a jump that is made off it. Steep ground that
    // the body landed on is no lip, and sliding off it gives no moment of grace to jump in.
    const float speedDownhill = isSlidingRight ? velocity.x : -velocity.x;
    // Sliding for 0.1 s at 80 downhill passes as a lip; 0.3 s at 80, or 0.1 s at 50, does not.
    const bool isLeavingLip = timeSliding < kLipSeconds && speedDownhill > kLipSpeed;
    const bool isFooted = (isGrounded || justStartedFalling) && hasFooting;
    if (!isFooted || (IsSliding() && !isLeavingLip) || isJumping || isBouncing) return;
    const float speed = IsJumpingOffBrown() ? jumpSpeed * jumpWhileStickedModifier : jumpSpeed;
    isJumping = true;
    // In the moment of grace a jump sets off as from the edge, and its first step feels gravity as on the ground.
    if (justStartedFalling) velocity.y = 0;
    // IsOnAir answers false while this is set, so it is cleared for the jump to count as airborne.
    justStartedFalling = false;
    SetOnAir();
    // Adds to the present vertical speed: rising at 20 with a jump speed of 100 asks for 120,
    // which ApplyMaxSpeed may still limit.
    SetVelocityY(velocity.y + speed);
}

void JX_PhysicsCharacter::UnStick() {
    if (isStickedToTop) {
        isStickedToTop = false;
        // Letting go of the roof is a plain drop: it marks no jump and starts no input lockout.
        SetVelocity({0, -unstickSpeedFromRoof, 0});
    } else if (isStickedToLeft || isStickedToRight) {
        const float away = isStickedToLeft ? 1.0f : -1.0f;
        isStickedToLeft = isStickedToRight = false;
        isJumping = true;
        // Keeps SetNextMovement from steering the body straight back to the wall.
        currentTimeSinceUnsticked = JX_PhysicsManager::Instance->timeUntilCanControlAfterUnsticked;
        SetOnAir();
        SetVelocity({away * unstickSpeedX, unstickSpeedY, 0});
    } else {
        return;
    }
    // Sticking stays off until UpdateControlVars has counted out unStickingTime, or the body could
    // catch again on the surface it is leaving.
    enableSticking = false;
    isUnsticking = true;
    timeSinceUnstick = 0;
}

void JX_PhysicsCharacter::UpdateControlVars() {
    inputMovement = {};
    if (velocity.y <= 0) isJumping = false;

    if (isStickedToLeft || isStickedToRight) {
        // On a wall the character faces away from it, the same way UnStick launches it.
        Face(isStickedToLeft ? MoveDirection::Right : MoveDirection::Left);
    } else if (IsSliding()) {
        Face(isSlidingRight ? MoveDirection::Right : MoveDirection::Left);
    }

    if (isUnsticking) {
        timeSinceUnstick += engine::DeltaTime();
        isUnsticking = timeSinceUnstick < unStickingTime;
        if (!isUnsticking) enableSticking = true;
    }
    JX_PhysicsMovable::UpdateControlVars();
}

void JX_PhysicsCharacter::ApplyNonTraspassableTerrainEffectRoof() {
    JX_PhysicsMovable::ApplyNonTraspassableTerrainEffectRoof();
    // Ends the jump on contact, without waiting for UpdateControlVars to find the body no longer
    // rising.
    isJumping = false;
}

void JX_PhysicsCharacter::ApplyObjectEffectRoof(JX_Physics& other) {
    JX_PhysicsMovable::ApplyObjectEffectRoof(other);
    // Judged after the base handler has run, so it is the velocity left by then that counts.
    if (IsOnAir() && velocity.y > 0) isJumping = false;
}
