#pragma once

#include "framework/logic/logic.h"

/// Animates a molten material: the band in which crust gives way to melt breathes, and both slide along.
class JX_LogicShaderChangeThreshold : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicShaderChangeThreshold>& schema);

    void Reset() override;
    LogicState UpdateState() override;

private:
    float mThresholdPoint = 0;
    float mThresholdDistance = 0;
    float mVelocity = 0;      // of the breathing, in radians per second
    float mVelocityLava = 0;  // textures per second
    float mVelocityRoca = 0;  // textures per second

    float mOffsetLavaX = 0;
    float mOffsetRocasX = 0;
};
