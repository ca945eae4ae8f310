#pragma once

#include "framework/logic/logic.h"

class JX_EnergyReciever;
class JX_GraphicsSprite;
class JX_Physics;

/// While powered, pulls the bodies in its trigger toward its centre: the nearer, the harder.
class JX_Magnet : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_Magnet>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

private:
    void PhysicsTriggerStay(Ref<JX_Physics> body);
    void PhysicsTriggerExit(Ref<JX_Physics> body);
    static bool IsAffectedByMagnets(const JX_Physics& body);
    Vec3 CalculateCurrentAcceleration(Vec2 position) const;

    float magnetPower = 1;    // units per second squared, at the centre
    float rotationSpeed = 1;  // of the waves, in degrees per second
    float magnetWavesDisplacement = -0.05f;
    Ref<JX_GraphicsSprite> magnetWaveSprite;

    Ref<JX_EnergyReciever> energyReciever;
    int accelerationModifierId = 0;
    float maxDistance = 0;
    Quat initRotation;
};
