#pragma once

#include "level/particles/logic_particle.h"

/// A droplet from the brush, drawn with the current world's material.
class JX_LogicParticlePaint : public JX_LogicParticle {
public:
    void InitializeLevel() override;
};
