#pragma once

#include "framework/logic/logic_trigger.h"
#include "terrain/physics/direction.h"

class AnimatedUV;
class JX_PhysicsTrigger;
class JX_WindControl;

/// A zone in which gusts come while the Zezo is there. They push every body in it, but never the Zezo out of its room.
class JX_WindForce : public JX_LogicTrigger {
public:
    static void Describe(engine::Schema<JX_WindForce>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    bool HasIdleState() const override { return true; }

private:
    void LateReset();
    void UpdateGust();
    void UpdatePushes();
    void UpdateFogs();
    bool IsZezoInside() const;
    bool IsZezoAtBorder(Ref<JX_Physics> body) const;

    Direction windDirection = Direction::Left;
    float windforce = 45;             // units per second
    float timeWindPushing = 5;        // seconds; below 0 there are no gusts
    float timeBetweenWindPushes = 2;  // seconds
    std::vector<Ref<AnimatedUV>> fogsToControl;
    std::vector<Ref<AnimatedUV>> fogsToFade;

    Ref<JX_PhysicsTrigger> physicsTrigger;
    Ref<JX_WindControl> windControl;
    std::vector<float> fogsToControlInitialSpeed;
    std::vector<Ref<JX_Physics>> pushedBodies;
    float totTimeWindPushing = 0;
    float totTimeBetweenWindPushes = 0;
    bool windPushing = false;
};
