#pragma once

#include <map>

#include "framework/world/particle_anchor.h"
#include "terrain/physics/foot_spray.h"
#include "terrain/physics/physics.h"

/// A body that moves by itself: it falls, is stopped by the terrain, feels the colour of what it touches, and rides
/// and pushes other bodies.
class JX_PhysicsMovable : public JX_Physics {
public:
    static void Describe(engine::Schema<JX_PhysicsMovable>& schema);

    void Initialize() override;
    void Reset() override;
    void Enable() override;
    bool IsPushable() const override { return currentMaxVelocityFactor > 0 && maxVelocityDefault.x > 0; }

    void SetPositionWithoutDetectingCollisions(Vec3 position) override;
    void SetAccelerationModifier(int modifierId, Vec3 value) override { accelerationModifiers[modifierId] = value; }
    Vec3 GetAccelerationModifier(int modifierId) const { return accelerationModifiers.at(modifierId); }
    Vec3 GetAccelerationInput() const override { return accelerationInput; }
    float GetFrictionFactor() const override { return currentFrictionFactor; }
    Vec3 GetCurrentMaxVelocity() const override;
    Vec3 ApplyMaxSpeed(Vec3 value) const override;
    bool HasTriedToMove() const { return hasTriedToMoveLeft || hasTriedToMoveRight; }
    bool IsBeingPushedLeft() const { return isBeingPushedLeft; }
    bool IsBeingPushedRight() const { return isBeingPushedRight; }

    void SetGrounded(bool onTerrain) override;
    void SetOnAir() override;
    bool IsOnPhysicsTerrain() const { return isOnTerrain; }
    bool HasBeenGroundedThisFrame() const { return hasBeenGroundedThisFrame; }
    bool IsSliding() const { return isSlidingLeft || isSlidingRight; }
    bool IsAtTerrainBorder() const;
    /// Whether all that stops the body on that side is a low step in the terrain.
    bool IsCollisionWithLessthanMaxTerrainAngle(Direction side) const;

    void CalculateCurrentTerrain() override;
    bool IsNotOnTerrain() const override;
    bool IsOnReadedTerrain() const override;
    bool IsOnNotReadedTerrain() const override;
    bool HasChangedTerrainThisFrame() const { return hasChangedTerrainThisFrame; }

    bool HasCollidedWithGreenFloor() const;
    int GetNumBounces() const { return numBounces; }
    float GetTargetBounceHeight() const { return targetBounceHeight; }
    void SetTargetBounceHeight(float y) { targetBounceHeight = y; }
    void SetCancelBounce(bool cancel);
    bool CancelledBounce() const { return cancelledBounce; }

    /// Holds the body at a wall or roof until the brown there is gone. False if the body may not stick.
    bool SetSticked(Direction side, bool skipNextUnstick);
    void SetEnableSticking(bool enable) { enableSticking = enable; }

    void SetParticleDisplacementY(float y) { particleDisplacementY = y; }
    void SetBlockUnattachParticle(bool block);
    void SetForceUnattachAllParticles(bool unattach) override;
    void ForceUnAttachAllParticles() override;

    void UpdateBounceStuff() override;
    void Move() override;
    void UpdateBrownStuff() override;
    /// On brown, or in the moment of grace after walking off it: a jump from here is damped.
    bool IsJumpingOffBrown() const { return isStickedFloor || (justStartedFalling && leftBrownFloor); }
    void CheckCollisionsWithTerrain() override;
    void ResetAllCollisionsWithTerrain() override { collisionInfo.ResetCollisionsWithTerrain(); }
    bool HasToCheckCollisions() const override { return true; }
    void UpdateControlVars() override;
    void UpdateRedCounter() override;

    Vec3 maxVelocityDefault{90, 600, 0};  // units per second; the ground's colour scales x
    bool isJumping = false;
    bool isBouncing = false;
    bool cancelBounce = false;
    bool isAtBorderLeft = false;
    bool isAtBorderRight = false;
    bool isSlidingLeft = false;
    bool isSlidingRight = false;
    float timeSliding = 0;         // seconds
    bool isOnSteepGround = false;  // too steep to stand on, from the step that lands on it
    bool hasFooting = true;        // false from a landing on ground too steep to stand on until the body stands again

protected:
    virtual Vec3 CalculateAccelerationInput() const { return {}; }
    Vec3 CalculateAccelerationGravity() const;
    /// Integrates the acceleration, whose x the ground's grip scales, then applies friction and the speed limit.
    void Accelerate(Vec3 total);

    void OnColliderChanged() override { lastTerrainPixel = currentTerrainPixel; }
    bool CanBeBurnt() const override;
    virtual void ApplyNonTraspassableTerrainEffectRoof();
    virtual void ApplyObjectEffectRoof(JX_Physics& other);

    Vec3 accelerationInput;
    Vec3 lastAppliedVelocity;
    bool enableSticking = true;

private:
    /// What the last terrain test found at one wall.
    struct WallTouch {
        bool isLessThanQuarterHeightCollision = false;     // a low step
        bool isLessThanQuarterHeightCollisionTop = false;  // a ledge at head height
        Vec2 possibleTerrainPixelToCheckForBrown;
    };

    /// Probes the terrain along the step's movement and pushes the body back out of it.
    class TerrainTest;

    WallTouch& TouchAt(Direction wall) { return wall == Direction::Left ? leftTouch : rightTouch; }

    // Motion.
    Vec3 CalculateAccelerationSliding() const;
    Vec3 GetAccelerationFromModifiers() const;
    Vec3 ApplyFriction(Vec3 value) const;
    void SetMovementFactors(float maxVelocity, float friction, float grip);
    void SetWhiteMovementFactors();
    void SetBlueMovementFactors();
    void SetBlackMovementFactors();
    void SetBrownMovementFactors();
    void SetStickedMovementFactors();
    void ClearStepFlags();
    void ForgetLowSteps();
    void UpdateBeingPushed();
    void UpdateParticles();

    // Solid ground of any colour.
    void ApplyNonTraspassableTerrainEffect(Direction side);
    void ApplyNonTraspassableTerrainEffectFloor();
    void ApplyNonTraspassableTerrainEffectWall(Direction wall);
    bool HasHitFloorOrRoof() const { return hasBeenGroundedThisFrame || hasCollisionedWithTerrainRoofThisFrame; }
    void StopBouncing();

    // Colours.
    void ApplyWhiteEffect(JX_Collision collision);
    void ApplyBlackEffect(JX_Collision collision);
    void ApplyRedEffect(JX_Collision collision);
    void ApplyBlueEffect(JX_Collision collision);
    void ApplyGreenEffect(JX_Collision collision);
    void ApplyGreenEffectFloor();
    void BounceOffFloor();
    void NoteBounceSpeed(float speed);
    void ApplyGreenEffectRoof();
    void ApplyGreenEffectWall(Direction wall);
    void ApplyBrownEffect(JX_Collision collision);
    void StickToRoof();
    void StickToWall(Direction wall);
    bool NeedsCheckingBecauseOfBrown() const;
    void SetStickedSide(Direction side);
    void CalculateInitialCheckBrownPixels();
    bool RecalculateStickingIfNeeded();
    bool HasLostItsBrown() const;
    void ShowImpact(ParticleType type, ParticleAnchor anchor, Vec3 position, float degrees, float scale) const;
    void ShowRoofImpact(ParticleType type, ParticleAnchor anchor) const;
    void ShowWallImpact(ParticleType type, Direction wall, float inset) const;

    // Other bodies.
    void ApplyObjectEffect(JX_Collision collision);
    void ApplyObjectEffectFloor(JX_Physics& other);
    void RideOn(const JX_Physics& other);
    void ApplyObjectEffectWall(JX_Physics& other, Direction side);
    void Push(JX_Physics& other, Direction side);
    void ApplyTwoPushableHoritzontalCollision(JX_Physics& other, Direction side);

    float currentMaxVelocityFactor = 0;
    float currentFrictionFactor = 0;
    float currentAccelerationFactor = 0;
    float slidingAcceleration = 1000;
    Vec3 accelerationGravity;
    std::map<int, Vec3> accelerationModifiers;
    int skipFrames = 4;  // a new body only moves vertically at first

    Ref<JX_Terrain> lastTerrain;
    Vec2 lastTerrainPixel;
    int lastCalculatedTerrainId = kNoId;
    int terrainAngle = 0;              // degrees
    int roofTerrainAngle = 0;          // degrees
    float movedYBeforeCorrection = 0;  // this step's own vertical movement, before the terrain pushed the body out
    bool hasBeenGroundedThisFrame = false;
    bool hasCollisionedWithTerrainRoofThisFrame = false;
    WallTouch leftTouch;
    WallTouch rightTouch;

    float targetBounceHeight = 0;  // the highest y since the body last stood or hit a roof
    float lastNonCorrectedBounceHeight = 0;
    float lastNonCorrectedBounceSpeed = 0;
    float neglectFrictionAfterCollisionWithGreenSidesTime = 0;  // seconds

    bool preventFromStickingToWall = false;
    bool ignoreNextUnstick = false;
    bool leftBrownFloor = false;  // the floor of the last step, kept while the grace after walking off it lasts
    Vec2 terrainPixelToCheckForBrown;
    Vec2 possibleTerrainPixelToCheckForBrownTop;

    bool appliedRedLastFrame = false;
    FootSpray iceParticle{ParticleType::Ice, {0.2f, 0.45f}, FootSpray::Facing::Ahead};
    FootSpray stickedFloorParticle{ParticleType::StickedFloor, {0.27f, 0.38f}, FootSpray::Facing::Behind};

    int numBounces = 0;
    bool cancelledBounce = false;  // the last landing on green would have been a bounce
    bool isBeingPushedLeft = false;
    bool isBeingPushedRight = false;
    bool hasChangedTerrainThisFrame = false;
};
