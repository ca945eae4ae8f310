/*
 * Keeps what a body carries from step to step: its box, its footing, the terrain piece beneath it
 * and its recent motion. A resize goes through RebuildCollider, which moves the centre and looks
 * the terrain up again. UpdateControlVars closes a step by turning the present position and
 * velocity into the previous ones, so whatever compares the two has to run before it. Limits and
 * registration come from the shared physics manager, which must exist before a body is initialized
 * or reset.
 */
#include "terrain/physics/physics.h"

#include "framework/messages.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"

namespace {

// Compared with a squared distance, so a body counts as still below about 0.00001 units of
// movement.
constexpr float kStillDistanceSquared = 9.9999994e-11f;

/// A box shrinks at once but grows gradually, overshooting for one step at most.
float NextSize(float size, float target, float growth) {
    // With size 10, target 11 and growth 3 this gives 13; the next call finds the target below the
    // size and returns exactly 11.
    return target < size ? target : size + growth;
}

}  // namespace

void JX_Physics::Describe(engine::Schema<JX_Physics>& schema) {
    schema.Field("physicsWidth", &JX_Physics::physicsWidth)
        .Field("physicsHeight", &JX_Physics::physicsHeight)
        .Field("changeWidthDirection", &JX_Physics::changeWidthDirection)
        .Field("changeHeightDirection", &JX_Physics::changeHeightDirection)
        .Field("progressiveColliderChangeSpeed", &JX_Physics::progressiveColliderChangeSpeed)
        .Field("default_Enabled", &JX_Physics::default_Enabled)
        .Field("affectedByGravity", &JX_Physics::affectedByGravity)
        .Field("affectedByMagnets", &JX_Physics::affectedByMagnets)
        .Field("canActivateTriggers", &JX_Physics::canActivateTriggers)
        .Field("disableAutoSleeping", &JX_Physics::disableAutoSleeping)
        .Field("collisionLayer", &JX_Physics::collisionLayer)
        .Field("doNotCollisionWith", &JX_Physics::doNotCollisionWith)
        .Field("ignoreTerrainCollisions", &JX_Physics::ignoreTerrainCollisions)
        .Field("ignoreObjectCollisions", &JX_Physics::ignoreObjectCollisions)
        .Field("disableCollisionsFromFloor", &JX_Physics::disableCollisionsFromFloor)
        .Field("displacesOtherObjectsWhenCollision", &JX_Physics::displacesOtherObjectsWhenCollision)
        .Field("isPushable", &JX_Physics::isPushable)
        .Field("ignoreCheckGroundedForRed", &JX_Physics::ignoreCheckGroundedForRed)
        .Field("spawnParticles", &JX_Physics::spawnParticles)
        .Field("numberOfFireParticles", &JX_Physics::numberOfFireParticles)
        .Field("fireParticleSize", &JX_Physics::fireParticleSize)
        .Field("sizeVariation", &JX_Physics::sizeVariation)
        .Field("particleDisplacementHeightPerc", &JX_Physics::particleDisplacementHeightPerc)
        .Field("particleDisplacementHeightPercVariation", &JX_Physics::particleDisplacementHeightPercVariation)
        .Field("xPositionVariation", &JX_Physics::xPositionVariation)
        .On(msg::Initialize, &JX_Physics::Initialize)
        .On(msg::PreReset, &JX_Physics::PreReset)
        .On(msg::Reset, &JX_Physics::Reset);
}

void JX_Physics::Initialize() {
    id = kNoId;
    elapsedTimeOutOfTerrain = 0;
    collisionInfo = {};
    SaveNewInitialTransform();
    SaveNewInitialDimensions();
    quad = CalculatePhysicsDimensions();
    marked = enabledThisFrame = isGrounded = false;
    currentTerrainPixel = {};
    fireParticleList.clear();
    // Enables the body whatever default_Enabled says; Reset is where that flag is applied.
    Enable();
}

void JX_Physics::Reset() {
    // Both resizes may shift the position to hold an edge still, so they come before the start
    // position is restored below.
    ChangeColliderHeight(initHeight, changeHeightDirection, false);
    ChangeColliderWidth(initWidth, changeWidthDirection, false);
    quad = CalculatePhysicsDimensions();
    ResetRedStuff();
    if (default_Enabled) {
        Enable();
    } else {
        Disable();
    }
    ResetFooting();
    ResetMotion();
    collisionInfo.ResetAllCollisions();
    SetPositionWithoutDetectingCollisions(initPos);
    // Read after the move above, which has just looked up the piece at the start position.
    wasOnTerrainLastFrame = IsInsideTerrain();
    // The resizes above may have raised hasToCheckCollisions through RebuildCollider.
    hasToCheckCollisions = marked = false;

    // The level's reset has already returned the flames to their pool.
    fireParticleList.clear();
    particleDisplacementY = 0;
    SetForceUnattachAllParticles(false);
}

void JX_Physics::ResetFooting() {
    isGrounded = isOnTerrain = justStartedFalling = wasOnTerrainBeforeStartedFalling = false;
    timeToStartFalling = 0;
    // While this count is above zero IsGrounded answers true, even though isGrounded has just been
    // cleared.
    framesForGrounding = JX_PhysicsManager::Instance->framesForGrounding;
    isOverIce = wasOverIce = false;
    isStickedToLeft = isStickedToRight = isStickedToTop = isStickedFloor = false;
    wasStickedToLeft = wasStickedToRight = wasStickedToTop = hasToRecalculateStickPixel = false;
    isOnTerrainThisFrame = false;
    elapsedTimeOutOfTerrain = 0;
}

void JX_Physics::ResetMotion() {
    canMove = true;
    isMoving = isPushingSomething = disactivateGravityTemporarily = false;
    lastPosition = lastPositionOnTerrain = GetPosition();
    velocity = lastVelocity = lastVelocityTwoFramesAgo = velocityModifier = acceleration = lastMovement = {};
}

void JX_Physics::Enable() {
    // Only a change from disabled clears motion and contacts, so enabling an active body does not
    // stop it. The manager is told in both cases.
    if (!my_enabled) {
        elapsedTimeOutOfTerrain = 0;
        SetVelocity({});
        collisionInfo.ResetAllCollisions();
    }
    my_enabled = true;
    JX_PhysicsManager::Instance->EnablePhysicsObject(this);
}

void JX_Physics::Disable() {
    // The velocity is zeroed even if the body is already disabled, but the contacts are cleared
    // and the manager told only on a real change.
    SetVelocity({});
    if (my_enabled) {
        collisionInfo.ResetAllCollisions();
        JX_PhysicsManager::Instance->DisablePhysicsObject(this);
    }
    my_enabled = false;
}

void JX_Physics::SaveNewInitialTransform() {
    initPos = GetPosition();
}

void JX_Physics::SaveNewInitialDimensions() {
    // The targets follow the present size, so UpdateProgressiveSize has no growth left to carry
    // out.
    targetWidth = initWidth = physicsWidth;
    targetHeight = initHeight = physicsHeight;
}

bool JX_Physics::IsSleeping() {
    return JX_PhysicsManager::Instance->IsSleeping(this);
}

void JX_Physics::ChangeColliderHeight(float newHeight, Direction direction, bool progressive) {
    if (!progressive) ResizeHeight(newHeight, direction);
    // Stored for an immediate change too; with the old target left in place, UpdateProgressiveSize
    // would pull the box back toward it.
    targetHeight = newHeight;
    changeHeightDirection = direction;
}

void JX_Physics::ChangeColliderWidth(float newWidth, Direction direction, bool progressive) {
    if (!progressive) ResizeWidth(newWidth, direction);
    targetWidth = newWidth;
    changeWidthDirection = direction;
}

void JX_Physics::ResizeHeight(float height, Direction direction) {
    if (const float growth = height - GetHeight(); growth != 0) {
        physicsHeight = height;
        // A new height spreads evenly around the centre, so moving the centre by half the growth
        // holds the opposite edge. Growing from 10 to 14 toward Roof with the centre at 0 moves it
        // to 2, and the bottom stays at -5. A wall direction gives no shift, and the box changes
        // at both ends.
        RebuildCollider({0, IsWall(direction) ? 0 : SignOf(direction) * growth / 2, 0});
    }
    // Runs even when the size was already right, so an override cannot take the call as proof of a
    // change.
    OnColliderChanged();
}

void JX_Physics::ResizeWidth(float width, Direction direction) {
    if (const float growth = width - GetWidth(); growth != 0) {
        physicsWidth = width;
        // Shrinking from 10 to 6 with direction Left gives a growth of -4 and a shift of +2: with
        // the centre at 0, the right edge stays at 5.
        RebuildCollider({IsWall(direction) ? SignOf(direction) * growth / 2 : 0, 0, 0});
    }
    OnColliderChanged();
}

void JX_Physics::RebuildCollider(Vec3 shift) {
    // Comes first because the terrain lookup below takes the bottom centre from the quad.
    quad = CalculatePhysicsDimensions();
    SetPosition(GetPosition() + shift);
    // Keeps the shift from counting as movement in HasMovedThisStep; the flag set below asks for
    // the collision check instead.
    lastPosition = GetPosition();
    CalculateCurrentTerrain();
    hasToCheckCollisions = true;
}

void JX_Physics::UpdateProgressiveSize() {
    const float growth = engine::DeltaTime() * progressiveColliderChangeSpeed;
    if (targetHeight != GetHeight()) ResizeHeight(NextSize(GetHeight(), targetHeight, growth), changeHeightDirection);
    if (targetWidth != GetWidth()) ResizeWidth(NextSize(GetWidth(), targetWidth, growth), changeWidthDirection);
}

void JX_Physics::SetPositionWithoutDetectingCollisions(Vec3 position) {
    // Contacts that other bodies hold with this one belong to the place it is leaving.
    JX_PhysicsManager::Instance->RemoveCollisionsWithThisObjectFromOtherObjects(this);
    isMoving = false;
    // Only x and y come from the caller; the body keeps its own depth.
    SetPosition({position.x, position.y, GetPosition().z});
    CalculateCurrentTerrain();
}

void JX_Physics::SetGravityTemporarilyDisactivated(bool disactivated) {
    disactivateGravityTemporarily = disactivated;
    // Drops the vertical speed gathered so far, which would otherwise carry on with no gravity to
    // change it.
    if (disactivated) SetVelocityY(0);
}

float JX_Physics::GetFrictionFactor() const {
    return JX_PhysicsManager::Instance->blackFrictionFactor;
}

bool JX_Physics::HasMovedThisStep() const {
    const Vec3 movement = GetPosition() - lastPosition;
    return glm::dot(movement, movement) >= kStillDistanceSquared;
}

void JX_Physics::CalculateCurrentTerrain() {
    currentTerrain = JX_PhysicsManager::Instance->CalculateCurrentTerrain(GetBottomCenterPosition(), currentTerrain,
                                                                          currentTerrainPixel);
    isOnTerrainThisFrame = IsInsideTerrain();
    // Stays at the last place inside a piece once the body leaves; UpdateOutSideTerrainStatus
    // compares heights with it.
    if (isOnTerrainThisFrame) lastPositionOnTerrain = GetPosition();
}

bool JX_Physics::CanUpdateTerrainStuff() const {
    return currentTerrain && currentTerrain->IsReaded();
}

void JX_Physics::UpdateOutSideTerrainStatus() {
    // Time counts only when this step and the previous one are both outside, so a single step
    // across a gap adds nothing.
    if (!my_enabled || isOnTerrainThisFrame || wasOnTerrainLastFrame) return;
    const bool willFallBack = affectedByGravity && GetPosition().y > lastPositionOnTerrain.y;
    const float limit = JX_PhysicsManager::Instance->maxElapsedTimeOutOfTerrain;
    // A body under gravity that is higher than where it left the terrain may still drop back, so
    // its time is held at zero. Stopping at the limit is enough, since
    // IsOverOutOfTerrainElapsedTime tests with >=.
    elapsedTimeOutOfTerrain = willFallBack ? 0 : std::min(elapsedTimeOutOfTerrain + engine::DeltaTime(), limit);
}

bool JX_Physics::IsOverOutOfTerrainElapsedTime() const {
    return elapsedTimeOutOfTerrain >= JX_PhysicsManager::Instance->maxElapsedTimeOutOfTerrain;
}

void JX_Physics::UpdateControlVars() {
    const Vec3 position = GetPosition();
    // Has to be read before lastPosition is overwritten below, after which the distance would be
    // zero.
    hasToCheckCollisions = isMoving = HasMovedThisStep();
    lastMovement = lastPosition - position;
    lastPosition = position;
    // Shifts the history by one: after steps ending with velocities 1, 2 and 3, lastVelocity is 3
    // and lastVelocityTwoFramesAgo is 2.
    lastVelocityTwoFramesAgo = std::exchange(lastVelocity, velocity);
    wasOnTerrainLastFrame = isOnTerrainThisFrame;
    if (justStartedFalling) {
        // It ends with the step nearest to its time, and so lasts as long at every frame rate.
        timeToStartFalling -= engine::DeltaTime();
        // With steps of 0.02 s and 0.045 s left, the time runs 0.025, 0.005, -0.015. The first two
        // are above the limit of -0.01, and the third ends the grace.
        justStartedFalling = timeToStartFalling >= -engine::DeltaTime() / 2;
    }
    UpdateRedCounter();
    // Must follow the assignment of hasToCheckCollisions above, which would otherwise wipe out the
    // check that a resize asks for.
    UpdateProgressiveSize();
    if (framesForGrounding > 0) --framesForGrounding;
}

void JX_Physics::ApplyColorEffect(JX_Collision collision) {
    const auto send = [&](const auto& message) { Owner().Send(message, collision); };
    switch (collision.collisionColor) {
        case TerrainColor::White: return send(msg::ApplyWhiteEffect);
        // Both colours arrive as one message, so a receiver that treats them differently has to
        // look at collisionColor.
        case TerrainColor::Black:
        case TerrainColor::NonTraspasableNonPaintable: return send(msg::ApplyBlackEffect);
        case TerrainColor::Blue: return send(msg::ApplyBlueEffect);
        case TerrainColor::Red: return send(msg::ApplyRedEffect);
        case TerrainColor::Yellow: return send(msg::ApplyYellowEffect);
        case TerrainColor::Green: return send(msg::ApplyGreenEffect);
        case TerrainColor::Brown: return send(msg::ApplyBrownEffect);
        case TerrainColor::Object: return send(msg::ApplyObjectEffect);
    }
}
