/*
 * Runs a cycle in two phases over a fixed set of sprites. In the first they are shown one at a
 * time and each shown sprite moves from node to node; when one reaches the last node, the second
 * phase hides them in the same order and StartOver begins again. Both phases share one countdown,
 * read through TakesTurn.
 */
#include "scenery/particles/particle_spawner.h"

#include "level/node.h"

namespace {

constexpr int kSprites = 5;
constexpr float kSpeed = 50;  // units per second

}  // namespace

void JX_ParticleSpawner::Describe(engine::Schema<JX_ParticleSpawner>& schema) {
    schema.Extends<ParticleEffect>()
        .Field("nodes", &JX_ParticleSpawner::nodes)
        .Field("timeToFadeParticles", &JX_ParticleSpawner::timeToFadeParticles);
}

void JX_ParticleSpawner::Initialize() {
    if (IsInitialized()) return;
    JX_Logic::Initialize();
    // Without nodes no sprites are made, and the empty list keeps Aim from ever indexing the path.
    if (nodes.empty()) return engine::LogError("{} has no path", Name());
    for (const auto sprite : CreateSprites(kSprites)) particles.push_back({sprite});
}

void JX_ParticleSpawner::Reset() {
    StartOver();
    JX_Logic::Reset();
}

void JX_ParticleSpawner::StartOver() {
    for (Traveller& traveller : particles) {
        traveller.sprite->SetActive(false);
        traveller.sprite->SetPosition(Owner().Position());
        // Aim measures from where the sprite is, so the sprite must be back at the start before
        // this.
        Aim(traveller, 0);
    }
    particlesEnabled = particlesFaded = 0;
    currentTimeToFadeParticles = timeToFadeParticles;
    disabling = false;
}

LogicState JX_ParticleSpawner::UpdateState() {
    if (particles.empty()) return currentState;
    if (disabling) {
        // Nothing advances in this phase, so the sprites stand still while they wait to be hidden.
        if (TakesTurn()) particles[particlesFaded++].sprite->SetActive(false);
        if (particlesFaded == particles.size()) StartOver();
    } else {
        // Once all are out, TakesTurn is no longer called and the countdown rests at its full
        // length, so the first sprite to vanish does so a whole interval after the arrival.
        if (particlesEnabled < particles.size() && TakesTurn()) particles[particlesEnabled++].sprite->SetActive(true);
        for (Traveller& traveller : std::span(particles).first(particlesEnabled)) Advance(traveller);
    }
    return currentState;
}

bool JX_ParticleSpawner::TakesTurn() {
    currentTimeToFadeParticles -= engine::DeltaTime();
    if (currentTimeToFadeParticles > 0) return false;
    currentTimeToFadeParticles = timeToFadeParticles;
    return true;
}

void JX_ParticleSpawner::Aim(Traveller& traveller, std::size_t node) const {
    traveller.currentNode = node;
    traveller.direction = engine::Normalized(WayToNode(traveller));
}

Vec2 JX_ParticleSpawner::WayToNode(const Traveller& traveller) const {
    return nodes[traveller.currentNode]->Owner().Position() - traveller.sprite->Position();
}

void JX_ParticleSpawner::Advance(Traveller& traveller) {
    traveller.sprite->Move(Vec3(traveller.direction * kSpeed * engine::DeltaTime(), 0));
    // The node is reached when it no longer lies ahead, which also catches a step beyond it.
    // Heading (1, 0) for x = 10, a sprite at 10.5 has -0.5 left to go, and the product is
    // negative.
    if (glm::dot(WayToNode(traveller), traveller.direction) > 0) return;
    if (traveller.currentNode + 1 == nodes.size()) return StartMakingDisappearParticles();
    Aim(traveller, traveller.currentNode + 1);
}
