#pragma once

#include <vector>

#include "framework/logic/logic_trigger.h"

/// Kills the listed objects when a coconut comes in.
class JX_Level3_4_Checker : public JX_LogicTrigger {
public:
    static void Describe(engine::Schema<JX_Level3_4_Checker>& schema);

    LogicState UpdateState() override { return currentState; }
    bool HasIdleState() const override { return true; }
    void PhysicsTriggerEnter(Ref<JX_Physics> body) override;

private:
    std::vector<Ref<Object>> CheckToKill;
};
