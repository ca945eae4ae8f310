#pragma once

#include "framework/logic/logic.h"

/// Scrolls the noise texture of its object's material.
class JX_LogicShaderChangeDisplacement : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicShaderChangeDisplacement>& schema);

    void Reset() override;
    LogicState UpdateState() override;

private:
    // Textures per second.
    float mMovementFactorX = 0;
    float mMovementFactorY = 0;

    Vec2 mCounter;
};
