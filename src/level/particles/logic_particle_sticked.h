#pragma once

#include "level/particles/logic_particle.h"
#include "terrain/physics/direction.h"

/// The splat where a body sticks. It stays until it is told to finish.
class JX_LogicParticleSticked : public JX_LogicParticle {
public:
    LogicState UpdateState() override;

    /// The splat looks alike on every side; its rotation is all that differs.
    void SetStickedDirection(Direction /*direction*/) {}
};
