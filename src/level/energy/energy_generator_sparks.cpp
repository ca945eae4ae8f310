/*
 * Adds a randomly timed shower of paint particles to a generator. UpdateState counts down to the
 * next spark, emits it if the Zezo is near enough, schedules another and then hands over to the
 * base class, which goes on searching for paths.
 */
#include "level/energy/energy_generator_sparks.h"

#include "framework/world/game_world_manager.h"
#include "terrain/physics/physics_manager.h"

namespace {

constexpr float kSparkDepth = -0.02f;

// For random values from 0 to 1 the result lies within half the width on either side of 0, so a
// width of 20 gives -10 to 10.
float Spread(float width) {
    return (0.5f - engine::RandomValue()) * width;
}

}  // namespace

void JX_EnergyGeneratorSparks::Describe(engine::Schema<JX_EnergyGeneratorSparks>& schema) {
    schema.Extends<JX_EnergyGenerator>()
        .Field("sparkParticlesSize", &JX_EnergyGeneratorSparks::sparkParticlesSize)
        .Field("sizeVariationPerc", &JX_EnergyGeneratorSparks::sizeVariationPerc)
        .Field("particlesCenterDisplacement", &JX_EnergyGeneratorSparks::particlesCenterDisplacement)
        .Field("positionVariation", &JX_EnergyGeneratorSparks::positionVariation)
        .Field("timeBetweenParticleSpawn", &JX_EnergyGeneratorSparks::timeBetweenParticleSpawn)
        .Field("timeVariationPerc", &JX_EnergyGeneratorSparks::timeVariationPerc);
}

void JX_EnergyGeneratorSparks::Reset() {
    JX_EnergyGenerator::Reset();
    ScheduleSpark();
}

LogicState JX_EnergyGeneratorSparks::UpdateState() {
    timeSinceLastParticleSpawned -= engine::DeltaTime();
    if (timeSinceLastParticleSpawned <= 0) {
        const float distance = glm::distance(Owner().Position(), JX_GameWorldManager::Instance->GetZezoPosition());
        if (distance < JX_PhysicsManager::Instance->physicsUpdateRadium) Spark();
        // The timer starts again even when the Zezo was too far away, so missed sparks do not pile
        // up.
        ScheduleSpark();
    }
    return JX_EnergyGenerator::UpdateState();
}

void JX_EnergyGeneratorSparks::Spark() const {
    const Vec3 scatter{Spread(positionVariation), Spread(positionVariation), kSparkDepth};
    // The displacement's own z is dropped, and kSparkDepth alone sets the depth relative to the
    // generator.
    const Vec3 position = Owner().Position() + Vec3(Vec2(particlesCenterDisplacement), 0) + scatter;
    const Quat turn = engine::Euler(0, 0, engine::RandomRange(0, 360));
    // The variation only shrinks a spark: the defaults give sizes from 30 down to 18.
    const float size = sparkParticlesSize * (1 - engine::RandomValue() * sizeVariationPerc);
    JX_GameWorldManager::Instance->InitParticle(ParticleType::Paint, ParticleAnchor::MiddleCenter, position, turn, size,
                                                "Yellow");
}

void JX_EnergyGeneratorSparks::ScheduleSpark() {
    // The defaults give waits between 0.36 and 0.44 seconds.
    timeSinceLastParticleSpawned = timeBetweenParticleSpawn * (1 + Spread(timeVariationPerc));
}
