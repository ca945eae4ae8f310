/*
 * Covers a rectangle with turning paint particles, one for each slot of a grid, and takes them
 * away again. The list voidParticles runs parallel to the slots and holds null where there is no
 * particle to look after. Initialize gives it its size, so it has to run before anything is
 * spawned, and Reset empties the grid.
 */
#include "scenery/cutscenes/stories/challenge_world_with_void.h"

#include "framework/world/game_world_manager.h"
#include "level/particles/logic_particle.h"

namespace {
constexpr float kParticleDepth = -0.01f;
}

void JX_ChallengeWorldWithVoid::Describe(engine::Schema<JX_ChallengeWorldWithVoid>& schema) {
    using Self = JX_ChallengeWorldWithVoid;
    // The rule at the end keeps GetQuadDistributedPosition from dividing by zero.
    schema.Extends<JX_Logic>()
        .Field("numXPartitions", &Self::numXPartitions)
        .Field("numYPartitions", &Self::numYPartitions)
        .Field("quadWidth", &Self::quadWidth)
        .Field("quadHeight", &Self::quadHeight)
        .Field("positionVariation", &Self::positionVariation)
        .Field("particlesScale", &Self::particlesScale)
        .Field("particlesScaleVariation", &Self::particlesScaleVariation)
        .Field("rotationSpeedForParticles", &Self::rotationSpeedForParticles)
        .Field("rotationVariation", &Self::rotationVariation)
        .Rule("needs a row and a column",
              [](const Self& grid) { return grid.numXPartitions > 0 && grid.numYPartitions > 0; });
}

void JX_ChallengeWorldWithVoid::Initialize() {
    // Done before the base is initialised, so that each slot exists by the time anything looks it
    // up.
    voidParticles.assign(GetNumParticles(), nullptr);
    JX_Logic::Initialize();
}

void JX_ChallengeWorldWithVoid::Reset() {
    JX_Logic::Reset();
    DisactivateAllParticles();
}

void JX_ChallengeWorldWithVoid::ActivateAllParticles(std::string_view particleAnimation) {
    for (int slot = 0; slot < GetNumParticles(); ++slot) SpawnOneParticle(slot, particleAnimation);
}

void JX_ChallengeWorldWithVoid::SpawnOneParticle(int slot, std::string_view particleAnimation) {
    const Quat rotation = engine::Euler(0, 0, engine::RandomRange(0, 360));
    const Vec2 jitter{engine::RandomRange(-0.5f, 0.5f), engine::RandomRange(-0.5f, 0.5f)};
    // The jitter reaches half of positionVariation either way: with 5, up to 2.5 units on each
    // axis.
    const Vec3 position(GetQuadDistributedPosition(slot) + jitter * positionVariation,
                        Owner().Position().z + kParticleDepth);
    const float scale = particlesScale - engine::RandomRange(0, particlesScaleVariation);
    const auto particle = JX_GameWorldManager::Instance->InitParticle(ParticleType::Paint, ParticleAnchor::MiddleCenter,
                                                                      position, rotation, scale, particleAnimation);
    // A null result is stored too, and replaces what the slot held; the methods that go through
    // the slots step over it.
    voidParticles.at(slot) = particle;
    if (!particle) return;

    // Starting on different frames keeps neighbours from playing these animations in step.
    if (particleAnimation == "BlackIdle" || particleAnimation == "EraseWhiteIdle") particle->SetRandomFrame();
    const float speed = rotationSpeedForParticles - engine::RandomRange(0, rotationVariation);
    // Even and odd slots turn opposite ways, at 0.8 to 1 degrees a second with the default values.
    particle->AutoRotate(slot % 2 == 0 ? -speed : speed);
}

void JX_ChallengeWorldWithVoid::DisactivateParticles(int numParticles) {
    for (auto& particle : voidParticles) {
        if (numParticles == 0) return;
        // Empty or inactive slots do not use up the count, so calling twice with 3 takes away six
        // particles if that many are left.
        if (!particle || !particle->IsActive()) continue;
        // Once finished it is the pool's again, and may be someone else's by the next call.
        std::exchange(particle, nullptr)->FinishParticle();
        --numParticles;
    }
}

void JX_ChallengeWorldWithVoid::SetAnimation(int slot, std::string_view particleAnimation) {
    if (const auto particle = voidParticles.at(slot)) particle->SetAnimation(particleAnimation);
}

void JX_ChallengeWorldWithVoid::SetAnimationToAllParticles(std::string_view particleAnimation) {
    for (int slot = 0; slot < GetNumParticles(); ++slot) SetAnimation(slot, particleAnimation);
}

Vec2 JX_ChallengeWorldWithVoid::GetQuadDistributedPosition(int slot) const {
    // Whole-number division picks the column and the remainder the row: with 5 rows, slot 7 is
    // column 1, row 2.
    const Vec2 cell(slot / numYPartitions, slot % numYPartitions);
    // Adding a half aims at the middle of the cell. Slot 7 in a 5 by 5 grid gets the shares 0.3
    // and 0.5, which in a 50 by 50 rectangle is 10 units left of the centre and level with it.
    const Vec2 share = (cell + 0.5f) / Vec2(numXPartitions, numYPartitions);
    return Vec2(Owner().Position()) + (share - 0.5f) * Vec2(quadWidth, quadHeight);
}
