/*
 * Integrates a body's motion and keeps the state that decides how it stands, falls and slides.
 * Move sums the accelerations, turns them into velocity with friction and then into a
 * displacement; the terrain test and colour handlers afterwards call SetGrounded or SetOnAir and
 * pick the movement factors that the next Move uses. UpdateControlVars closes the step by copying
 * the current terrain into the last one and clearing the step's flags, so whatever needs those
 * flags must run before it.
 */
#include "terrain/physics/physics_movable.h"

#include <algorithm>
#include <cmath>

#include "framework/messages.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"

namespace {

constexpr float kNominalFrameSeconds = 0.0166f;
constexpr float kStepOffSeconds = 1.0f / 60;  // the frame that the levels were laid out at
constexpr float kSameStepSeconds = 1e-6f;     // a clock's rounding of that frame

/// A step moves a body at the speed it has at the step's end, so an arc sags by half a step's gain in speed each step,
/// and further the longer the step. The levels were laid out at sixty steps a second: a step of another length is
/// given that sag in place of its own, so that a body in the air rises as high and falls as fast on any screen.
float StepSag(float gained) {
    // With a gravity of 600, a step of 1/30 s gains -20, and -20 * (1/60 - 1/30) / 2 lifts the
    // movement by about 0.17. A step of 1/120 s gains -5 and is lowered by about 0.02.
    const float step = engine::DeltaTime();
    if (std::abs(step - kStepOffSeconds) < kSameStepSeconds) return 0;
    return gained * (kStepOffSeconds - step) / 2;
}

// The member pointer chooses which direction's flag is read on the other bodies. Contacts whose
// body is gone are passed over.
bool AnyTriesToMove(const JX_CollisionDirection& side, bool JX_Physics::*hasTried) {
    return std::ranges::any_of(side.collisionsWithObjects, [&](const JX_Collision& contact) {
        return contact.otherObject && (*contact.otherObject).*hasTried;
    });
}

}  // namespace

// Yellow shares the black handler, so to this body it is plain solid ground.
void JX_PhysicsMovable::Describe(engine::Schema<JX_PhysicsMovable>& schema) {
    schema.Extends<JX_Physics>()
        .Field("maxVelocityDefault", &JX_PhysicsMovable::maxVelocityDefault)
        .Field("slidingAcceleration", &JX_PhysicsMovable::slidingAcceleration)
        .Field("preventFromStickingToWall", &JX_PhysicsMovable::preventFromStickingToWall)
        .On(msg::ApplyWhiteEffect, &JX_PhysicsMovable::ApplyWhiteEffect)
        .On(msg::ApplyBlackEffect, &JX_PhysicsMovable::ApplyBlackEffect)
        .On(msg::ApplyYellowEffect, &JX_PhysicsMovable::ApplyBlackEffect)
        .On(msg::ApplyRedEffect, &JX_PhysicsMovable::ApplyRedEffect)
        .On(msg::ApplyBlueEffect, &JX_PhysicsMovable::ApplyBlueEffect)
        .On(msg::ApplyGreenEffect, &JX_PhysicsMovable::ApplyGreenEffect)
        .On(msg::ApplyBrownEffect, &JX_PhysicsMovable::ApplyBrownEffect)
        .On(msg::ApplyObjectEffect, &JX_PhysicsMovable::ApplyObjectEffect);
}

void JX_PhysicsMovable::Initialize() {
    accelerationModifiers.clear();
    JX_Physics::Initialize();
}

void JX_PhysicsMovable::Reset() {
    JX_Physics::Reset();
    ClearStepFlags();
    ForgetLowSteps();
    // Makes the last step's place equal to the present one, so that the first step after a reset
    // does not start from where the body was before.
    lastTerrain = currentTerrain;
    lastTerrainPixel = currentTerrainPixel;
    terrainAngle = roofTerrainAngle = 0;
    isAtBorderLeft = isAtBorderRight = isSlidingLeft = isSlidingRight = isOnSteepGround = false;
    timeSliding = 0;
    hasFooting = true;

    hasTriedToMoveLeft = hasTriedToMoveRight = isBeingPushedLeft = isBeingPushedRight = isJumping = false;
    accelerationInput = accelerationGravity = lastAppliedVelocity = {};
    accelerationModifiers.clear();
    // Reads lastAppliedVelocity, which was cleared just above; with the old speed still in it, the
    // body would begin with a speed limit from its former life.
    SetWhiteMovementFactors();
    // Cancels one nominal frame of gravity in advance. With a gravity of 600 it adds 600 * 0.0166,
    // or 9.96, so that after the first Move the vertical speed is about initYVelocity.
    velocity =
        Vec3(0, JX_PhysicsManager::Instance->initYVelocity, 0) - CalculateAccelerationGravity() * kNominalFrameSeconds;

    isBouncing = cancelBounce = cancelledBounce = false;
    numBounces = 0;
    targetBounceHeight = lastNonCorrectedBounceHeight = initPos.y;
    lastNonCorrectedBounceSpeed = neglectFrictionAfterCollisionWithGreenSidesTime = 0;
    enableSticking = true;
    CalculateInitialCheckBrownPixels();
    appliedRedLastFrame = leftBrownFloor = false;

    SetBlockUnattachParticle(false);
    iceParticle.Unattach();
    stickedFloorParticle.Unattach();
}

void JX_PhysicsMovable::Enable() {
    JX_Physics::Enable();
    // A fall is measured from where the body is enabled, not from a height it reached earlier.
    targetBounceHeight = GetPosition().y;
}

// The last position and pixel are set to the new place as well, so the jump does not look like a
// movement to be tested, and the bounce height does not remember the old place. The base call must
// come first, since the rest copies its results.
void JX_PhysicsMovable::SetPositionWithoutDetectingCollisions(Vec3 position) {
    JX_Physics::SetPositionWithoutDetectingCollisions(position);
    SetVelocity({});
    lastPosition = GetPosition();
    lastTerrainPixel = currentTerrainPixel;
    targetBounceHeight = lastPosition.y;
}

// Velocity is updated before position, so a step moves at its final speed; StepSag makes up for
// the step's length when the body is in free air.
void JX_PhysicsMovable::Move() {
    accelerationInput = CalculateAccelerationInput();
    // For a short time after a bounce off a green wall the body cannot steer, or input towards the
    // wall would undo the bounce at once.
    if (neglectFrictionAfterCollisionWithGreenSidesTime > 0) accelerationInput.x = 0;
    accelerationGravity = CalculateAccelerationGravity();
    const Vec3 modifiers = GetAccelerationFromModifiers();
    const float riseBefore = velocity.y;
    Accelerate(accelerationInput + CalculateAccelerationSliding() + accelerationGravity + modifiers);

    // On sticky floor outside velocity, such as wind or a conveyor would give through
    // velocityModifier, has no effect. The flag is still the last step's here, because
    // DoNextMovement clears it in UpdateBrownStuff, after the move.
    lastAppliedVelocity = isStickedFloor ? velocity : velocity + velocityModifier;
    if (modifiers.y < 0 || velocityModifier.y < 0) StopBouncing();
    // Must follow Accelerate: a body held at a wall or roof would otherwise gather gravity's speed
    // while it hangs there.
    if (IsStickedNotFloor()) lastAppliedVelocity = velocity = {};

    Vec3 movement = lastAppliedVelocity * engine::DeltaTime();
    // A bounce steers itself to its height.
    if (!IsGrounded() && !isBouncing && !IsStickedNotFloor()) movement.y += StepSag(velocity.y - riseBefore);
    // Drops the sideways displacement but keeps the velocity. Reset does not refill the counter.
    if (skipFrames > 0) {
        --skipFrames;
        movement = {0, movement.y, 0};
    }
    SetPosition(GetPosition() + movement);
}

void JX_PhysicsMovable::Accelerate(Vec3 total) {
    // Grip scales the whole sideways sum, sliding and modifiers included: with a factor of 0.5, a
    // total of 1000 accelerates by 500. Gravity is left as it is.
    acceleration = {total.x * currentAccelerationFactor, total.y, total.z};
    SetVelocity(ApplyFriction(velocity + acceleration * engine::DeltaTime()));
}

Vec3 JX_PhysicsMovable::CalculateAccelerationGravity() const {
    // Sticky floor brings gravity back even for a body that is otherwise weightless. The grace
    // after walking off an edge overrides both and gives none.
    const bool isWeightless = (IsGravityTemporarilyDisactivated() || !affectedByGravity) && !isStickedFloor;
    if (justStartedFalling || isWeightless) return {};
    return {0, -JX_PhysicsManager::Instance->gravity, 0};
}

Vec3 JX_PhysicsMovable::CalculateAccelerationSliding() const {
    if (!IsSliding()) return {};
    return {isSlidingLeft ? -slidingAcceleration : slidingAcceleration, 0, 0};
}

Vec3 JX_PhysicsMovable::GetAccelerationFromModifiers() const {
    // Each id holds one value, so setting an id again replaces its share of the sum instead of
    // adding to it.
    Vec3 sum;
    for (const auto& [modifierId, modifier] : accelerationModifiers) sum += modifier;
    return sum;
}

Vec3 JX_PhysicsMovable::ApplyFriction(Vec3 value) const {
    const float friction = neglectFrictionAfterCollisionWithGreenSidesTime > 0
                               ? JX_PhysicsManager::Instance->afterGreenCollisionFrictionFactor
                               : currentFrictionFactor;
    // Friction is a fixed loss of speed per second and stops at zero, so it cannot turn the body
    // round. At 240 and 1/60 s the loss is 4: a speed of -10 becomes -6, and a speed of 3 becomes
    // 0.
    const float loss = friction * engine::DeltaTime();
    value.x = value.x < 0 ? std::min(value.x + loss, 0.0f) : std::max(value.x - loss, 0.0f);
    return value;
}

Vec3 JX_PhysicsMovable::GetCurrentMaxVelocity() const {
    return {maxVelocityDefault.x * currentMaxVelocityFactor, maxVelocityDefault.y, maxVelocityDefault.z};
}

// Limits both axes in both directions and drops z. With the default limits of 90 and 600 and a
// factor of 1.5, a velocity of (200, -700) becomes (135, -600).
Vec3 JX_PhysicsMovable::ApplyMaxSpeed(Vec3 value) const {
    const Vec2 limit(GetCurrentMaxVelocity());
    return {glm::clamp(Vec2(value), -limit, limit), 0};
}

void JX_PhysicsMovable::SetMovementFactors(float maxVelocity, float friction, float grip) {
    currentMaxVelocityFactor = maxVelocity;
    currentFrictionFactor = friction;
    currentAccelerationFactor = grip;
}

void JX_PhysicsMovable::SetWhiteMovementFactors() {
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    // The speed that the body took off with, from ice for instance, stays its limit in the air.
    const float speed = std::abs(lastAppliedVelocity.x);
    // Leaving ice at 180 with a default of 90 gives a factor of 2, so the body keeps its 180. A
    // slow take-off is raised to the black factor, so that it can still steer. The test for zero
    // avoids a division by it.
    const float takeOffFactor = maxVelocityDefault.x != 0 ? speed / maxVelocityDefault.x : speed;
    SetMovementFactors(std::max(takeOffFactor, tuning.blackMaxVelocityFactor), tuning.whiteFrictionFactor,
                       tuning.whiteAccelerationFactor);
}

void JX_PhysicsMovable::SetBlueMovementFactors() {
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    SetMovementFactors(tuning.blueMaxVelocityFactor, tuning.blueFrictionFactor, tuning.blueAccelerationFactor);
}

void JX_PhysicsMovable::SetBlackMovementFactors() {
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    SetMovementFactors(tuning.blackMaxVelocityFactor, tuning.blackFrictionFactor, tuning.blackAccelerationFactor);
}

void JX_PhysicsMovable::SetBrownMovementFactors() {
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    SetMovementFactors(tuning.brownMaxVelocityFactor, tuning.brownFrictionFactor, tuning.brownAccelerationFactor);
}

// Takes the black speed limit, unlike SetWhiteMovementFactors, which would carry over the speed
// that the body arrived with.
void JX_PhysicsMovable::SetStickedMovementFactors() {
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    SetMovementFactors(tuning.blackMaxVelocityFactor, tuning.whiteFrictionFactor, tuning.whiteAccelerationFactor);
}

void JX_PhysicsMovable::SetGrounded(bool onTerrain) {
    // Landing on ground too steep to stand on gives no footing; a slide that begins from a stand keeps it.
    hasFooting = !onTerrain || !isOnSteepGround || (hasFooting && isGrounded);
    // The footing above depends on whether the body stood before this call, so isGrounded may
    // change only after it.
    if (!isGrounded) {
        isGrounded = hasBeenGroundedThisFrame = true;
        justStartedFalling = false;
    }
    isOnTerrain = wasOnTerrainBeforeStartedFalling = onTerrain;
    targetBounceHeight = GetPosition().y;
}

void JX_PhysicsMovable::SetOnAir() {
    // Cleared even when the rest is skipped: a body standing on another body is grounded without
    // being on terrain.
    isOnTerrain = false;
    // The floor test can miss in the step that crosses a seam.
    if (!isGrounded || hasChangedTerrainThisFrame) return;

    // Stepping off an edge earns a moment of grace, in which CalculateAccelerationGravity gives
    // nothing. A jump or a bounce leaves the ground on purpose and gets none.
    justStartedFalling = !isJumping && !isBouncing;
    if (justStartedFalling) {
        const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
        timeToStartFalling = wasOverIce ? tuning.timeToStartFallingOnIce : tuning.timeToStartFalling;
        // Until now the floor took back each step's gravity. A long frame's worth of it would start the fall early, so
        // a leap off an edge sets off with no more than a sixtieth of a second's, and carries as far on a slow screen.
        velocity.y = std::max(velocity.y, -tuning.gravity * kStepOffSeconds);
    }
    isGrounded = false;
    // Works from lastAppliedVelocity, the speed of the last Move, and so fixes the limit for the
    // whole flight.
    SetWhiteMovementFactors();
}

bool JX_PhysicsMovable::IsAtTerrainBorder() const {
    return collisionInfo.Floor.collisionWithTerrain.hasCollided && (isAtBorderLeft || isAtBorderRight);
}

bool JX_PhysicsMovable::IsCollisionWithLessthanMaxTerrainAngle(Direction side) const {
    const JX_CollisionDirection& contacts = collisionInfo.GetCollisionDirection(side);
    // The answer holds only for walls without contacts to other bodies: a body at that side stops
    // this one whatever the step's height.
    return IsWall(side) && contacts.collisionsWithObjects.empty() && contacts.collisionWithTerrain.hasCollided &&
           (side == Direction::Left ? leftTouch : rightTouch).isLessThanQuarterHeightCollision;
}

// Coming onto terrain from outside is not a seam: the last pixel is moved to the new piece
// instead, since one from elsewhere would give a false path. Otherwise a change of id, say from 3
// to 4, marks the step as crossing a seam, which SetOnAir and the wall handler take into account.
void JX_PhysicsMovable::CalculateCurrentTerrain() {
    JX_Physics::CalculateCurrentTerrain();
    const int terrainId = currentTerrain ? currentTerrain->id : kNoId;
    if (isOnTerrainThisFrame && !wasOnTerrainLastFrame) {
        lastTerrainPixel = currentTerrainPixel;
    } else {
        hasChangedTerrainThisFrame = isOnTerrainThisFrame && terrainId != lastCalculatedTerrainId;
    }
    lastCalculatedTerrainId = terrainId;
}

// This and the two tests below also consider the piece of the last step, because a step's path may
// begin on one piece and end on another. More than one of them can therefore be true.
bool JX_PhysicsMovable::IsNotOnTerrain() const {
    return !currentTerrain || (wasOnTerrainLastFrame && !lastTerrain);
}

bool JX_PhysicsMovable::IsOnReadedTerrain() const {
    return JX_Physics::IsOnReadedTerrain() || (wasOnTerrainLastFrame && lastTerrain && lastTerrain->IsReaded());
}

bool JX_PhysicsMovable::IsOnNotReadedTerrain() const {
    return JX_Physics::IsOnNotReadedTerrain() || (wasOnTerrainLastFrame && lastTerrain && !lastTerrain->IsReaded());
}

void JX_PhysicsMovable::UpdateControlVars() {
    lastTerrain = currentTerrain;
    lastTerrainPixel = currentTerrainPixel;
    ClearStepFlags();
    neglectFrictionAfterCollisionWithGreenSidesTime =
        std::max(neglectFrictionAfterCollisionWithGreenSidesTime - engine::DeltaTime(), 0.0f);
    UpdateParticles();
    if (isJumping || isBouncing || IsStickedNotFloor()) justStartedFalling = false;
    // Kept for ApplyRedEffect, which starts its particles only when the last step was not red. It
    // is read before the base closes its own part of the step.
    appliedRedLastFrame = redApplyed;
    ignoreNextUnstick = false;
    UpdateBeingPushed();
    JX_Physics::UpdateControlVars();
}

void JX_PhysicsMovable::ClearStepFlags() {
    hasBeenGroundedThisFrame = hasCollisionedWithTerrainRoofThisFrame = hasChangedTerrainThisFrame = false;
}

/// The walls' answers last until the next terrain test, because enemies read them in their own update.
void JX_PhysicsMovable::ForgetLowSteps() {
    for (WallTouch* touch : {&leftTouch, &rightTouch}) {
        touch->isLessThanQuarterHeightCollision = touch->isLessThanQuarterHeightCollisionTop = false;
    }
}

// The sides cross over: a body on the left that tries to move right pushes this one to the right.
// It relies on the object contacts found in this step.
void JX_PhysicsMovable::UpdateBeingPushed() {
    isBeingPushedRight = AnyTriesToMove(collisionInfo.Left, &JX_Physics::hasTriedToMoveRight);
    isBeingPushedLeft = AnyTriesToMove(collisionInfo.Right, &JX_Physics::hasTriedToMoveLeft);
}

void JX_PhysicsMovable::UpdateParticles() {
    iceParticle.Update(isOverIce, *this);
    stickedFloorParticle.Update(isStickedFloor, *this);
    // A body held at a wall or roof shows no fire, even on red.
    if (redApplyed && !IsStickedNotFloor()) {
        AttachFireParticle();
    } else {
        UnattachFireParticle(false);
    }
}

void JX_PhysicsMovable::SetBlockUnattachParticle(bool block) {
    iceParticle.blockUnattach = stickedFloorParticle.blockUnattach = block;
}

// Turning the force off does not bring the sprays back by itself; that is left to UpdateParticles,
// which runs at the end of each step.
void JX_PhysicsMovable::SetForceUnattachAllParticles(bool unattach) {
    iceParticle.forceUnattach = stickedFloorParticle.forceUnattach = unattach;
    if (unattach) {
        ForceUnAttachAllParticles();
    } else {
        UnattachFireParticle(false);
    }
}

void JX_PhysicsMovable::ForceUnAttachAllParticles() {
    UnattachFireParticle(true);
    iceParticle.Unattach();
    stickedFloorParticle.Unattach();
}
