#pragma once

#include "framework/logic/logic.h"

/// Rocks its object to and fro, slowing toward each turn; or spins it.
class JX_W00FloatScript : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_W00FloatScript>& schema);

    void Initialize() override;
    void OnUpdate() override;
    void SetInitialParameters();

private:
    float Rock(float step);

    // The speed is drawn from between these, in degrees per second.
    float range1 = 1;
    float range2 = 2;
    // The length of each swing, in degrees at full speed.
    float up = 25;
    float down = 25;
    bool onlyOneDir = false;
    bool onlyOneDirLeft = true;

    float spd = 0;
    float diminUp = 0;
    float diminDown = 0;
    bool upB = true;
};
