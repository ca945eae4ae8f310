#pragma once

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "framework/quad.h"
#include "terrain/physics/collision_layer.h"
#include "terrain/physics/collisions_info.h"

class JX_LogicParticleFire;
class JX_Terrain;

/// A body: an upright box centred on its object, which others bump into and which burns if it stays on fire.
/// This base never moves by itself. The physics manager drives every body; none has a frame step of its own.
class JX_Physics : public engine::Component {
public:
    static void Describe(engine::Schema<JX_Physics>& schema);

    virtual void Initialize();
    virtual void PreReset() { SetGrounded(true); }
    virtual void Reset();
    virtual void Enable();
    virtual void Disable();
    /// Makes the present position, or the present size, the one that a reset returns to.
    void SaveNewInitialTransform();
    void SaveNewInitialDimensions();

    bool IsEnabled() const { return my_enabled; }
    bool IsSleeping();
    virtual bool IsTrigger() const { return false; }
    virtual bool IsCharacter() const { return false; }
    virtual bool IsPushable() const { return false; }
    virtual bool CanStackObjectsOnTop() const { return true; }

    // The box, in world units.
    Vec3 GetPosition() const { return Owner().Position(); }
    Vec3 GetLastPosition() const { return lastPosition; }
    float GetWidth() const { return quad.width; }
    float GetHeight() const { return quad.height; }
    Vec3 GetCenterPosition() const { return GetPosition(); }
    Vec3 GetBottomCenterPosition() const { return GetPosition() + quad.GetBottomCenterPosition(); }
    Vec3 GetTopCenterPosition() const { return GetPosition() + quad.GetTopCenterPosition(); }
    Vec3 GetCenterLeftPosition() const { return GetPosition() + quad.GetCenterLeftPosition(); }
    Vec3 GetCenterRightPosition() const { return GetPosition() + quad.GetCenterRightPosition(); }
    Vec3 GetTopLeftPosition() const { return GetPosition() + quad.GetTopLeftPosition(); }
    Vec3 GetTopRightPosition() const { return GetPosition() + quad.GetTopRightPosition(); }
    Vec3 GetBottomLeftPosition() const { return GetPosition() + quad.GetBottomLeftPosition(); }
    Vec3 GetBottomRightPosition() const { return GetPosition() + quad.GetBottomRightPosition(); }
    /// The box grows or shrinks toward the given side, and the opposite edge stays where it is.
    void ChangeColliderHeight(float newHeight, Direction direction, bool progressive);
    void ChangeColliderWidth(float newWidth, Direction direction, bool progressive);

    // Motion.
    virtual void SetPositionWithoutDetectingCollisions(Vec3 position);
    bool CanMove() const { return canMove; }
    void SetCanMove(bool can) { canMove = can; }
    Vec3 GetVelocity() const { return velocity; }
    Vec3 GetLastVelocity() const { return lastVelocity; }
    Vec3 GetVelocityTwoFramesAgo() const { return lastVelocityTwoFramesAgo; }
    Vec3 GetLastMovement() const { return lastMovement; }
    Vec3 GetVelocityModifier() const { return velocityModifier; }
    void SetVelocity(Vec3 value) { velocity = ApplyMaxSpeed(value); }
    void SetVelocityX(float x) { SetVelocity({x, velocity.y, velocity.z}); }
    void SetVelocityY(float y) { SetVelocity({velocity.x, y, velocity.z}); }
    void SetVelocityModifier(Vec3 value) { velocityModifier = value; }
    void AddForce(Vec3 force) { velocity += force; }
    /// A launch is past the speed limit that SetVelocity holds to.
    void SetVelocityWithoutLimit(Vec3 value) { velocity = value; }
    virtual void SetAccelerationModifier(int /*id*/, Vec3 /*acceleration*/) {}
    void SetGravityTemporarilyDisactivated(bool disactivated);
    bool IsGravityTemporarilyDisactivated() const { return disactivateGravityTemporarily; }
    virtual Vec3 GetAccelerationInput() const { return {}; }
    virtual float GetFrictionFactor() const;
    virtual Vec3 GetCurrentMaxVelocity() const { return {}; }
    virtual Vec3 ApplyMaxSpeed(Vec3 value) const { return value; }

    // Footing.
    virtual void SetGrounded(bool /*onTerrain*/) {}
    virtual void SetOnAir() {}
    void SetFramesForGrounding(int frames) { framesForGrounding = frames; }
    bool IsGrounded() const { return isGrounded || framesForGrounding > 0; }
    bool IsOnAir() const { return !IsGrounded() && !justStartedFalling; }
    bool IsOnTerrain() const { return isOnTerrain || (justStartedFalling && wasOnTerrainBeforeStartedFalling); }
    bool JustStartedFallingButIsGrounded() const { return justStartedFalling; }
    bool IsOverIce() const { return isOverIce; }
    bool IsStickedNotFloor() const { return isStickedToLeft || isStickedToRight || isStickedToTop; }

    // The terrain piece under the bottom centre.
    virtual void CalculateCurrentTerrain();
    Ref<JX_Terrain> GetCurrentTerrain() const { return currentTerrain; }
    Vec2 GetCurrentTerrainPixel() const { return currentTerrainPixel; }
    bool IsInsideTerrain() const { return static_cast<bool>(currentTerrain); }
    bool CanUpdateTerrainStuff() const;
    virtual bool IsNotOnTerrain() const { return !currentTerrain; }
    virtual bool IsOnReadedTerrain() const { return CanUpdateTerrainStuff(); }
    virtual bool IsOnNotReadedTerrain() const { return currentTerrain && !CanUpdateTerrainStuff(); }
    /// True once the body has been falling outside every piece for long enough to count as lost.
    bool IsOverOutOfTerrainElapsedTime() const;

    // Other bodies.
    CollisionLayer GetCollisionLayer() const { return collisionLayer; }
    void SetCollisionLayer(CollisionLayer layer) { collisionLayer = layer; }
    void SetIgnoreObjectsCollisions(bool ignore);
    /// Makes a change of the layer, or of the layers ignored, take effect.
    void RecalculateCollisionsLayers();
    /// Whether this body accepts the other. They only meet when each accepts the other.
    bool CanCollisionWith(const JX_Physics& other) const;
    bool IsCollisionWithObject(Direction side, Ref<JX_Physics> other) const;
    bool HasCollidedWithObject(Ref<JX_Physics> other) const;
    /// Whether the body is wedged on that side, directly or through a chain of others, and against which colour.
    bool IsConnectedToStatic(Direction side, TerrainColor& color);
    bool IsConnectedToStatic(Direction side);

    // Fire and particles.
    /// Where a particle goes that follows the body at an offset from its bottom centre.
    Vec3 GetParticlePosition(Vec2 offset) const;
    void ActivateBurnThisFrame() { redApplyed = true; }
    void AttachFireParticle();
    /// Lets the flames gutter out, or with force puts them out at once.
    void UnattachFireParticle(bool force);
    virtual void SetForceUnattachAllParticles(bool unattach) { UnattachFireParticle(unattach); }
    virtual void ForceUnAttachAllParticles() { UnattachFireParticle(true); }

    // The stages of a physics step, in the order in which the manager runs them.
    virtual void UpdateBounceStuff() {}
    virtual void Move() {}
    bool HasMovedThisStep() const;
    void UpdateOutSideTerrainStatus();
    virtual void UpdateBrownStuff() {}
    void UpdatePushingStuff() { isPushingSomething = false; }
    void UpdateIceStuff() { wasOverIce = std::exchange(isOverIce, false); }
    virtual void CheckCollisionsWithTerrain() {}
    virtual void ResetAllCollisionsWithTerrain() {}
    virtual bool HasToCheckCollisions() const { return hasToCheckCollisions; }
    void AddCollisionWithObject(Direction side, Ref<JX_Physics> other);
    virtual void NotifyOverlaping(Ref<JX_Physics> /*body*/) {}
    virtual void UpdateControlVars();
    virtual void UpdateRedCounter();

    static constexpr int kNoId = -1;
    static constexpr float kParticleDepth = -0.01f;  // just in front of the body

    int id = kNoId;
    bool default_Enabled = true;  // what a reset makes of my_enabled
    bool enabledThisFrame = false;
    bool affectedByGravity = true;
    bool affectedByMagnets = true;
    bool canActivateTriggers = false;
    bool disableAutoSleeping = false;
    bool spawnParticles = true;

    float physicsWidth = 10;
    float physicsHeight = 10;
    JX_Quad quad;  // relative to the position

    std::vector<CollisionLayer> doNotCollisionWith;
    bool ignoreTerrainCollisions = false;
    bool ignoreObjectCollisions = false;  // triggers still notice the body
    bool disableCollisionsFromFloor = false;
    bool displacesOtherObjectsWhenCollision = true;
    bool isPushable = true;  // only says whether pressing against this body counts as pushing
    bool marked = false;     // visited by the search for a wedge
    JX_CollisionsInfo collisionInfo;

    bool isMoving = false;
    bool hasTriedToMoveLeft = false;
    bool hasTriedToMoveRight = false;
    bool isPushingSomething = false;

    bool isStickedToLeft = false;
    bool isStickedToRight = false;
    bool isStickedToTop = false;
    bool isStickedFloor = false;
    float particleDisplacementY = 0;

protected:
    Vec3 velocity;  // units per second
    void SetPosition(Vec3 position) { Owner().SetPosition(position); }
    bool WasStickedNotFloor() const { return wasStickedToLeft || wasStickedToRight || wasStickedToTop; }
    /// The fastest that this body can push the chain of bodies on that side, signed like a velocity.
    float GetChainSpeedLimit(Direction side);

    /// Sends the contact to the body's own object, as the message of its colour.
    virtual void ApplyColorEffect(JX_Collision collision);
    virtual void OnColliderChanged() {}
    virtual bool CanBeBurnt() const { return true; }
    virtual void DoFireParticleEffects() {}

    Vec3 initPos;
    Vec3 lastPosition;
    Vec3 acceleration;
    Vec3 velocityModifier;  // added to the velocity, beyond its limit

    bool isGrounded = false;
    bool isOnTerrain = false;         // rather than on another body
    bool justStartedFalling = false;  // the moment of grace after walking off an edge
    bool wasOnTerrainBeforeStartedFalling = false;
    float timeToStartFalling = 0;  // seconds
    int framesForGrounding = 0;
    Ref<JX_Terrain> currentTerrain;
    Vec2 currentTerrainPixel;
    bool isOverIce = false;
    bool wasOverIce = false;
    bool wasStickedToLeft = false;
    bool wasStickedToRight = false;
    bool wasStickedToTop = false;
    bool hasToRecalculateStickPixel = false;

    bool isOnTerrainThisFrame = false;  // inside a piece, standing or not
    bool wasOnTerrainLastFrame = false;

    bool redApplyed = false;
    bool ignoreCheckGroundedForRed = false;

private:
    struct Flame {
        Ref<JX_LogicParticleFire> particle;
        Vec2 offset;
    };

    JX_Quad CalculatePhysicsDimensions() const { return JX_Quad(Vec3(), physicsWidth, physicsHeight); }
    void ResizeHeight(float height, Direction direction);
    void ResizeWidth(float width, Direction direction);
    void RebuildCollider(Vec3 shift);
    void UpdateProgressiveSize();
    void ResetFooting();
    void ResetMotion();
    void ResetRedStuff();
    void CreateFlame(int index);
    void UpdateFireParticlePosition();
    bool IsConnectedToStaticRec(Direction side, TerrainColor& color);
    void RecordCollisionWithObject(Direction side, Ref<JX_Physics> other);

    float initWidth = 0;
    float initHeight = 0;
    float targetWidth = 0;
    float targetHeight = 0;
    Direction changeWidthDirection = Direction::Left;
    Direction changeHeightDirection = Direction::Floor;
    float progressiveColliderChangeSpeed = 100;  // units per second

    Vec3 lastPositionOnTerrain;
    float elapsedTimeOutOfTerrain = 0;  // seconds
    bool hasToCheckCollisions = false;
    bool isInChainSearch = false;

    float redCounter = 0;  // seconds
    std::vector<Flame> fireParticleList;
    int numberOfFireParticles = 0;
    float fireParticleSize = 25;
    float sizeVariation = 2;
    float particleDisplacementHeightPerc = 0.4f;  // of a flame's height
    float particleDisplacementHeightPercVariation = 0.05f;
    float xPositionVariation = 2;

    bool my_enabled = true;
    bool canMove = true;
    bool disactivateGravityTemporarily = false;
    CollisionLayer collisionLayer = CollisionLayer::Standard;
    Vec3 lastVelocity;
    Vec3 lastVelocityTwoFramesAgo;
    Vec3 lastMovement;  // from the position back to the previous one
};
