#pragma once

#include "framework/logic/logic.h"

/// Drifts its object to the right across the level, again and again, each time at another height and speed.
class JX_World00AmbientMovingRocks : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_World00AmbientMovingRocks>& schema);

    void Initialize() override;
    void OnUpdate() override;
    void SetInitialParameters();

private:
    // The region that it crosses, in world coordinates.
    float initX = -440;
    float maxX = 3200;
    float up = -320;
    float down = 100;

    float spd = 0;  // units per second
};
