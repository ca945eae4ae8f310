#pragma once

#include "framework/logic/logic_trigger.h"

class JX_GraphicsSprite;
class JX_PhysicsTrigger;

/// A trigger that kills whatever enters it. Moving spikes shoot out by their own clock, and draw back either by it or
/// on a timer's pulse.
class JX_Spikes : public JX_LogicTrigger {
public:
    static void Describe(engine::Schema<JX_Spikes>& schema);

    void Initialize() override;
    LogicState UpdateState() override;
    bool HasIdleState() const override { return true; }
    void PhysicsTriggerEnter(Ref<JX_Physics> body) override;

    bool IsFullyOut() const;
    void Pulse() { returning = returning || IsFullyOut(); }

    bool movingSpikes = false;
    bool isManaged = false;

private:
    void Wait();
    void Move();
    void StayOut();
    void Show(std::string_view animation);
    float Outward() const { return movingUp ? 1.0f : -1.0f; }
    float Extension() const { return (Owner().Position().y - initPos.y) * Outward(); }

    bool movingUp = true;
    float timeStopped = 2;     // seconds at home
    float timeStoppedTop = 2;  // seconds out
    float zPosition = -4.9f;

    Ref<JX_PhysicsTrigger> trig;
    Ref<JX_GraphicsSprite> sprite;
    Vec3 initPos;
    float timeStoppedAct = 0;
    float timeStoppedTotTop = 0;
    bool moving = false;
    bool returning = false;
};
