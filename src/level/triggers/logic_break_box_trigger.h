#pragma once

#include "framework/logic/logic_trigger.h"

class JX_LogicBox;

/// Breaks the wooden boxes that enter it.
class JX_LogicBreakBoxTrigger : public JX_LogicTrigger {
public:
    static void Describe(engine::Schema<JX_LogicBreakBoxTrigger>& schema);

    void PhysicsTriggerEnter(Ref<JX_Physics> body) override;

private:
    std::vector<Ref<JX_LogicBox>> boxesToBreak;  // empty for all
};
