#pragma once

#include "framework/logic/logic.h"

/// A script that runs through `Step00`, `Step01` and so on, and knows how long it has been in the present one.
class SteppedLogic : public JX_Logic {
public:
    void ChangeState(LogicState state) override;

protected:
    /// -1 for a state that is no step.
    static int StepNumber(LogicState state);

    bool Elapsed(float seconds) const { return currentElapsedTime >= seconds; }
    /// Both stay in the present state until `done`, and count the time meanwhile.
    LogicState GoWhen(bool done, LogicState next);
    LogicState NextWhen(bool done);

    float currentElapsedTime = 0;  // seconds
};
