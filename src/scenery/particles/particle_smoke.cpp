/*
 * Lets puffs rise from an object and sends each back to the start once it is too high. There is no
 * update of its own here: a caller passes the frame's time to MoveAllParticles, which also checks
 * how far off the Zezo is. Each puff stores its displacement from the object, and PlaceSprites
 * adds the object's current position, so the column follows wherever the object goes.
 */
#include "scenery/particles/particle_smoke.h"

#include "framework/world/game_world_manager.h"

namespace {

constexpr float kPuffSize = 32;        // units, at a scale of 1
constexpr float kPace = 2;             // directions per second
constexpr float kLongestFrame = 0.1f;  // seconds

}  // namespace

void JX_ParticleSmoke::Describe(engine::Schema<JX_ParticleSmoke>& schema) {
    schema.Extends<ParticleEffect>()
        .Field("numberOfParticles", &JX_ParticleSmoke::numberOfParticles)
        .Field("heightKill", &JX_ParticleSmoke::heightKill)
        .Field("dev", &JX_ParticleSmoke::dev)
        .Field("maxUpdateDistance", &JX_ParticleSmoke::maxUpdateDistance);
}

void JX_ParticleSmoke::Initialize() {
    if (IsInitialized()) return;
    JX_Logic::Initialize();
    for (const auto sprite : CreateSprites(numberOfParticles)) {
        sprite->SetLocalScale(Vec3(Vec2(Owner().LocalScale()) * kPuffSize, 1));
        particles.push_back({sprite, {engine::RandomRange(-dev, dev), engine::RandomRange(5, 10)}});
    }
}

void JX_ParticleSmoke::Reset() {
    JX_Logic::Reset();
    // The puffs stay hidden after a reset until MoveAllParticles finds the Zezo in range.
    SetInRange(false);
}

void JX_ParticleSmoke::MoveAllParticles(float time) {
    if (time > kLongestFrame) return;
    const float distance = std::abs(Owner().Position().x - JX_GameWorldManager::Instance->GetZezoPosition().x);
    const bool inRange = distance <= maxUpdateDistance;
    // The two flags are opposites in meaning, so equality means that the range was just entered or
    // left. Only then are the sprites switched and scattered anew.
    if (inRange == wasTooFarLastFrame) return SetInRange(inRange);
    if (!inRange) return;

    for (Puff& puff : particles) {
        puff.displacement += kPace * time * puff.direction;
        // Puffs climb 10 to 20 units a second, so a height of 50 takes between 2.5 and 5 seconds.
        if (puff.displacement.y > static_cast<float>(heightKill)) puff.displacement = {};
    }
    PlaceSprites();
}

void JX_ParticleSmoke::SetInRange(bool inRange) {
    wasTooFarLastFrame = !inRange;
    for (Puff& puff : particles) {
        // Random heights make the smoke appear as a column already risen, not as a clump at its
        // foot.
        puff.displacement = Vec2{engine::RandomRange(-dev, dev), engine::RandomInt(0, heightKill)};
        puff.sprite->SetActive(inRange);
    }
    PlaceSprites();
}

void JX_ParticleSmoke::PlaceSprites() {
    for (const Puff& puff : particles) puff.sprite->SetPosition(Owner().Position() + Vec3(puff.displacement, 0));
}
