#pragma once

#include "framework/logic/logic_trigger.h"

/// Sends every Crawlaggar that comes in back to the node among its children.
class JX_Level3_Void_Checker : public JX_LogicTrigger {
public:
    LogicState UpdateState() override { return currentState; }
    bool HasIdleState() const override { return true; }
    void PhysicsTriggerEnter(Ref<JX_Physics> body) override;
};
