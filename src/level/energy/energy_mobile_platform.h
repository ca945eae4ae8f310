#pragma once

#include "framework/logic/logic.h"

namespace engine {
class MeshRenderer;
}
class JX_EnergyReciever;
class JX_Light;
class JX_PhysicsSolidMovable;

/// A lift that rises and sinks, resting at each end, while its receiver is powered. Without power it stops dead.
class JX_EnergyMobilePlatform : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_EnergyMobilePlatform>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void LateReset();
    LogicState Rest();
    LogicState Run();
    void UpdatePlatform();
    void UpdateGraphics();

    float maxHeightDisplacement = 100;
    float initialHeightDisplacement = 0;
    bool startAtTop = false;
    float displacementSpeed = 10;  // units per second
    float waitTime = 1;            // seconds
    Ref<JX_Light> lightP;
    Ref<engine::MeshRenderer> pole;
    float scaleYMargin = 0.56f;  // how much longer the pole is than the lift's rise, in heights of its picture

    Ref<JX_EnergyReciever> energyReciever;
    Ref<JX_PhysicsSolidMovable> physicsMovable;
    float currentHeightDisplacement = 0;
    float currentWaitTime = 0;
    Vec3 poleInitialPos;
    Vec3 poleInitialScale;
    bool goingUp = true;
    bool disableSounds = false;
};
