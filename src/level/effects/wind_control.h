#pragma once

#include "framework/logic/logic_trigger.h"

/// The zone in which a wind shows: the longer the Zezo is in it, the thicker the wind's fog.
class JX_WindControl : public JX_LogicTrigger {
public:
    void Reset() override;
    LogicState UpdateState() override;
    bool HasIdleState() const override { return true; }
    void PhysicsTriggerEnter(Ref<JX_Physics> body) override;
    void PhysicsTriggerExit(Ref<JX_Physics> body) override;

    float FogAlpha() const { return timeInside / kThickeningSeconds; }

private:
    static constexpr float kThickeningSeconds = 5;

    bool insideZone = false;
    float timeInside = 0;
};
