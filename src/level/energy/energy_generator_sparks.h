#pragma once

#include "level/energy/energy_generator.h"

/// A generator that spits yellow sparks, whether or not it feeds anything.
class JX_EnergyGeneratorSparks : public JX_EnergyGenerator {
public:
    static void Describe(engine::Schema<JX_EnergyGeneratorSparks>& schema);

    void Reset() override;
    LogicState UpdateState() override;

private:
    void Spark() const;
    void ScheduleSpark();

    float sparkParticlesSize = 30;
    float sizeVariationPerc = 0.4f;
    Vec3 particlesCenterDisplacement;
    float positionVariation = 20;
    float timeBetweenParticleSpawn = 0.4f;  // seconds
    float timeVariationPerc = 0.2f;

    float timeSinceLastParticleSpawned = 0;  // counts down
};
