#pragma once

#include <string>

#include "framework/logic/logic.h"

/// Hurries through a level and on to the next while the world manager's `autochangelevels` is set, as a soak test.
class AutoLoadLevel : public JX_Logic {
public:
    static void Describe(engine::Schema<AutoLoadLevel>& schema);

    void Initialize() override;
    LogicState UpdateState() override;

private:
    void Advance();
    void LeaveLevel() const;

    /// Goes to `level` in place of the one that follows.
    bool loadAConcreteLevel = false;
    std::string level;

    float time = 0;
    float totalTime = 0;
    int changeScreenCount = 0;
};
