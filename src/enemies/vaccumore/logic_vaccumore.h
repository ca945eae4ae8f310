#pragma once

#include <vector>

#include "enemies/rooted_creature.h"
#include "terrain/physics/direction.h"

class JX_LogicParticleFire;
class JX_LogicVaccumoreSuckingTrigger;
class JX_PhysicsSolidMovable;
class JX_PhysicsTrigger;
struct JX_Collision;

/// A mouth on a floor, roof or wall, which draws bodies in on its wind and swallows whatever touches it.
class JX_LogicVaccumore : public RootedCreature {
public:
    static void Describe(engine::Schema<JX_LogicVaccumore>& schema);

    JX_LogicVaccumore() : RootedCreature(-6.1f) {}

    void Initialize() override;
    void Reset() override;
    void LateReset();
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void ApplyObjectEffect(JX_Collision collision);

    /// Degrees from the upright pose in which it is drawn.
    float GetAngle() const;
    Vec3 GetMouthDirection() const;
    Vec3 CalculateVelocityModifier() const { return -GetMouthDirection() * pushForce; }
    void RotateByOrientation();

    LogicState UpdateDie();
    void EnterAttack();
    void EnterDie();
    void StopSucking();
    void SetSuckingTriggerAlpha(float alpha);

    // Its flames point the way its mouth does, which a body's own cannot.
    void CheckBurning();
    void AttachFireParticle();
    void CreateFlame(int index);
    void UnattachFireParticle(bool force);

    /// `Floor` and `Roof` name what it grows on, `Left` and `Right` the way its mouth faces.
    Direction pushDirection = Direction::Floor;
    float pushForce = 5;                     // units per second
    float suckingTriggerDissapearSpeed = 4;  // alpha per second
    float windMarginScaleY = 25;
    float windMarginPositionY = 15;
    float zWindPosition = -6.7f;
    int numberOfFireParticles = 0;
    float fireParticleSize = 25;
    float sizeVariation = 2;
    float xPositionVariation = 2;

    Ref<JX_PhysicsSolidMovable> physicsComponent;
    Ref<JX_LogicVaccumoreSuckingTrigger> suckingTrigger;
    Ref<JX_PhysicsTrigger> suckingTriggerPhysics;
    std::vector<Ref<JX_LogicParticleFire>> fireParticleList;
    float currentTriggerAlpha = 1;
    bool haveToAttack = false;
};
