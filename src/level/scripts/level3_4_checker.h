#pragma once

#include <utility>
#include <vector>

#include "framework/logic/logic_trigger.h"

class JX_PhysicsMovable;

/// Kills the listed objects when a coconut comes in, or, given `bouncesToKill`, once a coconut has bounced that many
/// times inside: a nut that only passes through, or breaks where it lands, then kills nothing.
class JX_Level3_4_Checker : public JX_LogicTrigger {
public:
    static void Describe(engine::Schema<JX_Level3_4_Checker>& schema);

    void Reset() override;
    LogicState UpdateState() override { return currentState; }
    bool HasIdleState() const override { return true; }
    void PhysicsTriggerEnter(Ref<JX_Physics> body) override;
    void PhysicsTriggerStay(Ref<JX_Physics> body) override;
    void PhysicsTriggerExit(Ref<JX_Physics> body) override;

private:
    void KillListed() const;

    std::vector<Ref<Object>> CheckToKill;
    int bouncesToKill = 0;
    // Each coconut inside, with its count of bounces when it came in.
    std::vector<std::pair<Ref<JX_PhysicsMovable>, int>> coconutsInside;
};
