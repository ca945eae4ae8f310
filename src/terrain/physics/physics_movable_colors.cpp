/*
 * Turns contacts with coloured terrain into changes of the body's motion. Each handler receives a
 * contact with a direction and builds on the shared solid-ground response, which grounds the body
 * or removes the speed into the surface. Green starts a bounce that UpdateBounceStuff then steers
 * before each move, using the target height and the last noted speed. Brown holds the body at a
 * wall or roof, and UpdateBrownStuff releases it once the remembered terrain pixel is no longer
 * brown.
 */
#include "framework/world/game_world_manager.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/physics_movable.h"

namespace {

constexpr float kFloorBounceGain = 1.2f;
constexpr float kWallBounceGain = 2;
constexpr float kSlowestBounceShare = 0.1f;  // of the take-off speed, kept until the top of the bounce
constexpr float kWallBounceInset = 0.39f;    // of the particle's scale
constexpr float kBounceLookBackSeconds = 1.0f / 60;

/// The angle in radians by which a surface turns a bounce aside. Gentle slopes and near-walls do not.
float BounceDeflection(int degrees) {
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    const int steepness = std::abs(degrees);
    // Both limits are included, and the sign is kept, so opposite slopes turn the bounce to
    // opposite sides. A slope of 30 degrees within the limits gives about 0.52 radians; one
    // outside them gives 0, as flat ground does.
    const bool deflects = steepness >= tuning.minTerrainBounceAngle && steepness <= tuning.maxTerrainBounceAngle;
    return deflects ? degrees * engine::kDegreesToRadians : 0;
}

}  // namespace

void JX_PhysicsMovable::ApplyNonTraspassableTerrainEffect(Direction side) {
    switch (side) {
        case Direction::Floor: return ApplyNonTraspassableTerrainEffectFloor();
        case Direction::Roof: return ApplyNonTraspassableTerrainEffectRoof();
        case Direction::Left:
        case Direction::Right: return ApplyNonTraspassableTerrainEffectWall(side);
    }
}

void JX_PhysicsMovable::ApplyNonTraspassableTerrainEffectFloor() {
    // A body held at a wall or roof may touch the floor without standing on it; grounding it would
    // mix the two states.
    if (!IsStickedNotFloor()) SetGrounded(true);
    // Takes away only downward speed, so a jump begun in this step survives the contact.
    if (velocity.y < 0) SetVelocityY(0);
}

void JX_PhysicsMovable::ApplyNonTraspassableTerrainEffectRoof() {
    StopBouncing();
    hasCollisionedWithTerrainRoofThisFrame = true;
    if (velocity.y > 0) SetVelocityY(0);
}

void JX_PhysicsMovable::ApplyNonTraspassableTerrainEffectWall(Direction wall) {
    // Multiplying by the wall's sign makes speed into the wall positive on both sides, so movement
    // away from it is kept. In a step that lands or hits a roof the sideways speed is kept too,
    // since the corner may report a wall.
    if (velocity.x * SignOf(wall) > 0 && !HasHitFloorOrRoof()) SetVelocityX(0);
    // Needs input towards the wall. Seams and low steps are excluded, because there the body
    // passes on instead of being held up.
    isPushingSomething = accelerationInput.x * SignOf(wall) > 0 && !hasChangedTerrainThisFrame &&
                         !TouchAt(wall).isLessThanQuarterHeightCollision;
}

// White is empty space, so a white floor means that there is nothing to stand on. The second call
// keeps the speed limit and changes only friction and grip, also where SetOnAir returned early.
void JX_PhysicsMovable::ApplyWhiteEffect(JX_Collision collision) {
    if (collision.direction == Direction::Floor) SetOnAir();
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    SetMovementFactors(currentMaxVelocityFactor, tuning.whiteFrictionFactor, tuning.whiteAccelerationFactor);
}

void JX_PhysicsMovable::ApplyBlackEffect(JX_Collision collision) {
    if (collision.direction == Direction::Floor) SetBlackMovementFactors();
    ApplyNonTraspassableTerrainEffect(collision.direction);
}

void JX_PhysicsMovable::ApplyBlueEffect(JX_Collision collision) {
    ApplyNonTraspassableTerrainEffect(collision.direction);
    // Ice matters underfoot only; as a wall or roof it is plain solid ground.
    if (collision.direction != Direction::Floor) return;
    SetBlueMovementFactors();
    isOverIce = true;
}

void JX_PhysicsMovable::ApplyRedEffect(JX_Collision collision) {
    redApplyed = true;
    // Shown on the first step of contact, not again while the body stays on red. UpdateControlVars
    // keeps the memory of the last step.
    if (!appliedRedLastFrame) DoFireParticleEffects();
    ApplyBlackEffect(collision);
}

bool JX_PhysicsMovable::CanBeBurnt() const {
    return IsGrounded() || ignoreCheckGroundedForRed || !IsEnabled() || IsStickedNotFloor();
}

void JX_PhysicsMovable::UpdateRedCounter() {
    // The counter stands still during a jump, so hopping does not run it on.
    if (!isJumping) JX_Physics::UpdateRedCounter();
}

void JX_PhysicsMovable::ApplyGreenEffect(JX_Collision collision) {
    switch (collision.direction) {
        case Direction::Floor: return ApplyGreenEffectFloor();
        case Direction::Roof: return ApplyGreenEffectRoof();
        case Direction::Left:
        case Direction::Right: return ApplyGreenEffectWall(collision.direction);
    }
}

void JX_PhysicsMovable::ApplyGreenEffectFloor() {
    // A body that has risen since the last step is leaving the green; handling the contact would
    // cut its bounce short.
    if (GetPosition().y > lastPosition.y) return;
    // A body already standing does not bounce, and a slow fall ends in a normal landing, with
    // green then acting like black ground.
    const bool isFastEnough = !isGrounded && velocity.y < -JX_PhysicsManager::Instance->minVelocityToBounceY;
    if (isFastEnough && !cancelBounce) return BounceOffFloor();

    // Remembers a landing that was fast enough but held back by cancelBounce, for those who ask
    // through CancelledBounce.
    cancelledBounce = isFastEnough;
    SetBlackMovementFactors();
    SetGrounded(true);
    if (velocity.y < 0) SetVelocityY(0);
}

void JX_PhysicsMovable::BounceOffFloor() {
    SetWhiteMovementFactors();
    // Grounded and bouncing at once is intended: the next SetOnAir then sees the body leave the
    // ground, while isBouncing denies it the grace of a walk off an edge.
    isBouncing = isGrounded = hasBeenGroundedThisFrame = true;
    ++numBounces;

    const float deflection = BounceDeflection(terrainAngle);
    const float upright = std::cos(deflection);
    // On flat ground a fall at -300 becomes a rise at 360. On a deflecting slope of 30 degrees the
    // same fall gives about 312 upwards and -150 sideways, half of the falling speed.
    SetVelocity({velocity.x + std::sin(deflection) * velocity.y, -kFloorBounceGain * upright * velocity.y, 0});

    const float y = GetPosition().y;
    // A slope also costs height: a fall from 10 to 4 on that slope aims at 4 + 0.87 * 6, about
    // 9.2. The minimum keeps the aim from ever rising above the old one.
    targetBounceHeight = std::min(targetBounceHeight, y + upright * (targetBounceHeight - y));
    NoteBounceSpeed(velocity.y);
    ShowImpact(ParticleType::Bounce, ParticleAnchor::UpperCenter, GetBottomCenterPosition(), terrainAngle, GetWidth());
}

void JX_PhysicsMovable::ApplyGreenEffectRoof() {
    // The roof's correction may set the body back further than a short frame has lifted it, so its own movement says
    // which way it was going.
    if (movedYBeforeCorrection < 0) return;
    StopBouncing();
    SetBlackMovementFactors();
    hasCollisionedWithTerrainRoofThisFrame = true;
    ++numBounces;
    // Reverses a rise without gain, so 200 becomes -200. If the speed already points down, the
    // result is 0 and the body is not thrown back up.
    SetVelocity(
        {velocity.x + std::sin(BounceDeflection(roofTerrainAngle)) * velocity.y, std::min(-velocity.y, 0.0f), 0});
    ShowRoofImpact(ParticleType::Bounce, ParticleAnchor::LowerCenter);
}

void JX_PhysicsMovable::ApplyGreenEffectWall(Direction wall) {
    if (HasHitFloorOrRoof()) return;
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    // A slow touch still gets the minimum speed away from the wall: with a minimum of 100, hitting
    // the right wall at 30 asks for -100, while hitting it at 120 asks for -240. A body already
    // leaving faster than the minimum is not changed.
    if (std::abs(velocity.x) < tuning.minGreenSidesBounceVelocity) {
        SetVelocityX(-SignOf(wall) * tuning.minGreenSidesBounceVelocity);
    } else if (velocity.x * SignOf(wall) > 0) {
        SetVelocityX(-kWallBounceGain * velocity.x);
    }
    // While this runs, Move ignores steering and ApplyFriction uses its own factor, so that the
    // bounce carries.
    neglectFrictionAfterCollisionWithGreenSidesTime = tuning.timeToNeglectFrictionAfterCollisionWithGreenSides;
    ++numBounces;
    ShowWallImpact(ParticleType::Bounce, wall, kWallBounceInset);
}

/// Steers a bounce so that it ends at the height that the body fell from, whatever the frame rate: the speed shrinks
/// with the distance left.
void JX_PhysicsMovable::UpdateBounceStuff() {
    if (!isBouncing) {
        // Without a bounce under way, the height follows the highest point reached, which is where
        // the next bounce will aim.
        targetBounceHeight = std::max(targetBounceHeight, GetPosition().y);
        return;
    }

    const float slowest = JX_PhysicsManager::Instance->minVelocityToBounceY;
    float speed = velocity.y;
    // A step can carry the body past the top, so it is set back to the exact height and the bounce
    // ends there.
    if (GetPosition().y > targetBounceHeight) {
        isBouncing = false;
        Owner().SetY(targetBounceHeight);
        speed = 0;
    } else if (speed <= slowest && acceleration.y >= accelerationGravity.y) {
        // Keeps a minimum rise so that gravity does not end the bounce below its target. It does
        // not apply when something pulls down harder than gravity alone.
        speed = slowest;
        if (velocityModifier.y < 0) isBouncing = false;
    }

    const float y = GetPosition().y;
    const float rise = targetBounceHeight - lastNonCorrectedBounceHeight;
    // With a rise of 10 and 4 still to go, the share is 0.4, and the tenth added below allows half
    // of the noted speed. The cap of 0.9 keeps the sum from passing 1, and a rise of zero or less
    // avoids the division.
    const float shareLeft = rise <= 0 ? 0 : std::min((targetBounceHeight - y) / rise, 1 - kSlowestBounceShare);
    const float allowed = lastNonCorrectedBounceSpeed * (shareLeft + kSlowestBounceShare);
    if (speed > allowed) {
        // Gravity's share is added beforehand because the Move that follows takes it away again,
        // leaving the allowed speed.
        velocity.y = std::min(lastNonCorrectedBounceSpeed, allowed - accelerationGravity.y * engine::DeltaTime());
    } else {
        velocity.y = speed;
        // While gravity alone is slow enough, the reference moves along with the body; it stays
        // fixed once the braking above takes over.
        NoteBounceSpeed(speed);
    }

    // A spent bounce creeps the rest of the way. In a long frame gravity would cancel that, and leave it hanging.
    if (speed == slowest && lastNonCorrectedBounceSpeed <= slowest) {
        // With a slowest speed of 30, a gravity of 600 and a step of 1/30 s, this sets 50, and
        // Move brings it back to 30.
        velocity.y = slowest - accelerationGravity.y * engine::DeltaTime();
    }
}

/// The braking begins once the share of the rise left shrinks fast. That share is measured from where the body was a
/// sixtieth of a second before its next step, not a frame before: measured by the frame, a short frame put the braking
/// off until the body was nearly at the top, and the bounce ended sooner and shorter.
void JX_PhysicsMovable::NoteBounceSpeed(float speed) {
    lastNonCorrectedBounceSpeed = speed;
    // At 1/60 s this is the present height. At 240 units a second, a step of 1/120 s notes a point
    // 2 lower and one of 1/30 s a point 4 higher.
    lastNonCorrectedBounceHeight = GetPosition().y + speed * (engine::DeltaTime() - kBounceLookBackSeconds);
}

void JX_PhysicsMovable::StopBouncing() {
    isBouncing = false;
    // Forgets the old height, so that a later fall is measured from here.
    targetBounceHeight = GetPosition().y;
}

void JX_PhysicsMovable::SetCancelBounce(bool cancel) {
    cancelBounce = cancel;
    if (!cancel) cancelledBounce = false;
}

bool JX_PhysicsMovable::HasCollidedWithGreenFloor() const {
    const JX_Collision& floor = collisionInfo.Floor.collisionWithTerrain;
    return floor.hasCollided && floor.collisionColor == TerrainColor::Green;
}

void JX_PhysicsMovable::ApplyBrownEffect(JX_Collision collision) {
    ApplyNonTraspassableTerrainEffect(collision.direction);
    StopBouncing();
    switch (collision.direction) {
        case Direction::Floor:
            SetBrownMovementFactors();
            // Lasts for one step: UpdateBrownStuff clears it after the next move, and a new
            // contact has to set it again.
            isStickedFloor = true;
            return;
        case Direction::Roof: return StickToRoof();
        case Direction::Left:
        case Direction::Right: return StickToWall(collision.direction);
    }
}

void JX_PhysicsMovable::StickToRoof() {
    // SetSticked stands before the last test on purpose: it renews the hold at each contact, while
    // the effect is shown only on the first. A body that stands on something does not stick to the
    // roof.
    if (IsGrounded() || !SetSticked(Direction::Roof, false) || WasStickedNotFloor()) return;
    ShowRoofImpact(ParticleType::Sticked, ParticleAnchor::MiddleCenter);
}

void JX_PhysicsMovable::StickToWall(Direction wall) {
    const bool wasFree = !WasStickedNotFloor();
    // A roof's hold goes before a wall's. A free body does not catch on a low step, but one
    // already stuck keeps its hold when it slides over one.
    if (isStickedToTop || (wasFree && TouchAt(wall).isLessThanQuarterHeightCollision)) return;
    if (SetSticked(wall, false) && wasFree) ShowWallImpact(ParticleType::Sticked, wall, 1);
}

bool JX_PhysicsMovable::SetSticked(Direction side, bool skipNextUnstick) {
    if (!enableSticking || preventFromStickingToWall) return false;
    SetStickedSide(side);
    ignoreNextUnstick = skipNextUnstick;
    SetVelocity({});
    SetOnAir();
    // Must come after SetOnAir, which may choose the factors for free air.
    SetStickedMovementFactors();
    return true;
}

void JX_PhysicsMovable::SetStickedSide(Direction side) {
    if (side == Direction::Floor) return;
    // A ledge at head height holds the body as a roof does.
    if (side == Direction::Roof || TouchAt(side).isLessThanQuarterHeightCollisionTop) {
        terrainPixelToCheckForBrown = possibleTerrainPixelToCheckForBrownTop;
        isStickedToTop = true;
        isStickedToLeft = isStickedToRight = false;
        // Returns before the sides are set, so a body is never held by the roof and a wall
        // together.
        return;
    }
    terrainPixelToCheckForBrown = TouchAt(side).possibleTerrainPixelToCheckForBrown;
    if (isStickedToTop) return;
    isStickedToLeft = side == Direction::Left;
    isStickedToRight = side == Direction::Right;
}

void JX_PhysicsMovable::UpdateBrownStuff() {
    if (RecalculateStickingIfNeeded()) return;
    // A held body that has just come onto terrain is tested at once, so that its brown pixel
    // belongs to the new piece before HasLostItsBrown reads it.
    if (isOnTerrainThisFrame && !wasOnTerrainLastFrame && IsStickedNotFloor()) {
        CalculateCurrentTerrain();
        CheckCollisionsWithTerrain();
    }
    // Saved before the release below, so that the handlers later in the step still know that the
    // body was held and do not show the impact again.
    wasStickedToLeft = isStickedToLeft;
    wasStickedToRight = isStickedToRight;
    wasStickedToTop = isStickedToTop;
    if (IsStickedNotFloor() && HasLostItsBrown()) isStickedToLeft = isStickedToRight = isStickedToTop = false;
    if (ignoreNextUnstick && !IsSleeping()) ignoreNextUnstick = false;
    // Frozen during the grace after walking off an edge, so that IsJumpingOffBrown still knows
    // that the floor was brown.
    if (!justStartedFalling) leftBrownFloor = isStickedFloor;
    isStickedFloor = false;
}

bool JX_PhysicsMovable::HasLostItsBrown() const {
    // The terrain must be usable before the pixel is read; until then the hold is kept.
    if (ignoreNextUnstick || !CanUpdateTerrainStuff()) return false;
    if (JX_GameWorldManager::Instance->IsPerformingCheckPointRemoveAllPaintings()) return false;
    const glm::ivec2 pixel(terrainPixelToCheckForBrown);
    return currentTerrain->GetColor(pixel.x, pixel.y) != TerrainColor::Brown;
}

void JX_PhysicsMovable::CalculateInitialCheckBrownPixels() {
    if (!CanUpdateTerrainStuff()) {
        hasToRecalculateStickPixel = true;
        return;
    }
    // One pixel beyond the body's edge, in terrain pixels: a body 2 wide and 3 high at 10 pixels a
    // unit reaches 11 to the sides and 31 upwards.
    const Vec2 reach = Vec2(GetWidth() / 2, GetHeight()) * currentTerrain->worldToTerrainPixelFactor + 1.0f;
    possibleTerrainPixelToCheckForBrownTop = currentTerrainPixel + Vec2(0, reach.y);
    leftTouch.possibleTerrainPixelToCheckForBrown = currentTerrainPixel - Vec2(reach.x, 0);
    rightTouch.possibleTerrainPixelToCheckForBrown = currentTerrainPixel + Vec2(reach.x, 0);
}

/// A body that was reset on a piece not yet read finds its brown once the piece is.
bool JX_PhysicsMovable::RecalculateStickingIfNeeded() {
    if (!hasToRecalculateStickPixel || !CanUpdateTerrainStuff() || IsSleeping()) return false;
    CalculateInitialCheckBrownPixels();
    if (IsStickedNotFloor()) {
        const Direction wall = isStickedToLeft ? Direction::Left : Direction::Right;
        const Direction side = isStickedToTop ? Direction::Roof : wall;
        // Cleared before sticking again, since SetStickedSide leaves a body with the roof flag as
        // it is. If sticking is refused, the body is then free.
        isStickedToLeft = isStickedToRight = isStickedToTop = false;
        SetSticked(side, ignoreNextUnstick);
    }
    hasToRecalculateStickPixel = false;
    ignoreNextUnstick = true;
    return true;
}

void JX_PhysicsMovable::ShowImpact(ParticleType type, ParticleAnchor anchor, Vec3 position, float degrees,
                                   float scale) const {
    if (!spawnParticles) return;
    position.z += kParticleDepth;
    JX_GameWorldManager::Instance->InitParticle(type, anchor, position, engine::Euler(0, 0, degrees), scale);
}

void JX_PhysicsMovable::ShowRoofImpact(ParticleType type, ParticleAnchor anchor) const {
    // Turned half round, because the effect has to point down from the roof.
    ShowImpact(type, anchor, GetTopCenterPosition(), roofTerrainAngle + 180, GetWidth());
}

void JX_PhysicsMovable::ShowWallImpact(ParticleType type, Direction wall, float inset) const {
    const float scale = GetHeight() / 2;
    // Moves the effect in from the body's side by a share of its scale: with a width of 1, a
    // height of 2 and an inset of 0.39, it sits 0.11 from the middle, towards the wall.
    const Vec3 position = GetPosition() + Vec3(SignOf(wall) * (GetWidth() / 2 - inset * scale), 0, 0);
    ShowImpact(type, ParticleAnchor::MiddleCenter, position, wall == Direction::Left ? 270 : 90, scale);
}
