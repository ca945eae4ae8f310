/*
 * Gives a logic that is driven by triggers four empty hooks for derived classes, two run on a
 * change of state and two on updates that stay in one.
 */
#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_LogicTrigger;

/// Activated while all of its triggers are.
class JX_LogicActivableByTriggers : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicActivableByTriggers>& schema);

    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    virtual void OnActivated() {}
    virtual void OnDisactivated() {}
    virtual void OnUpdateActivated() {}
    virtual void OnUpdateDisactivated() {}

    void CheckOpeners();

protected:
    std::vector<Ref<JX_LogicTrigger>> triggers;
    // The result of the last CheckOpeners, which UpdateState reads before it polls again.
    bool open = false;
};
