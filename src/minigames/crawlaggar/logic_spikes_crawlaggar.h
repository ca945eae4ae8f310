/*
 * Holds no state of its own: an entering body's owner sends the message upwards, and the handler
 * there decides what it means.
 */
#pragma once

#include "framework/logic/logic_trigger.h"
#include "framework/messages.h"
#include "terrain/physics/physics.h"

/// Spikes in the runner's way.
class JX_LogicSpikesCrawlaggar : public JX_LogicTrigger {
public:
    LogicState UpdateState() override { return currentState; }
    bool HasIdleState() const override { return true; }
    void PhysicsTriggerEnter(Ref<JX_Physics> body) override { body->Owner().SendUpwards(msg::PinchitoMoruno); }
};
