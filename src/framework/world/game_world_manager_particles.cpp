/*
 * Hands out particles from one pool per type, so that effects reuse objects and do not create new
 * ones each time. InitializeLevelParticles fills the pools once; InitParticle then takes an
 * inactive particle, or adds one if all are busy, and gives it its animation, size and anchor.
 * KindOf ties a type to its pool and template for all of these steps. Pooled particles are
 * finished, not destroyed, and outlive a change of level.
 */
#include <algorithm>

#include "engine/graphics/sprite.h"
#include "framework/world/game_world_manager.h"
#include "level/particles/logic_particle.h"
#include "services/audio/audio_manager.h"
#include "terrain/paint/brush_manager.h"

// The pointer leads to a pool owned by the manager, so CreateParticle grows the real pool through
// it. A null pool marks an unknown type.
struct JX_GameWorldManager::ParticleKind {
    ParticlePool* pool = nullptr;
    Ref<Object> original;
    int preCreated = 0;
};

namespace {

using enum ParticleType;
constexpr ParticleType kAllParticleTypes[] = {Ice,  StickedFloor, Bounce,    Paint, Sticked,
                                              Fire, Spark,        JumpStart, Cursor};

// A maximum of zero or less means no upper limit. With limits 0.5 and 2, a scale of 3 becomes 2
// and 0.2 becomes 0.5; with a maximum of 0, 3 stays 3.
float ClampScale(const JX_LogicParticle& particle, float scale) {
    return particle.maxScale > 0 && scale > particle.maxScale ? particle.maxScale : std::max(scale, particle.minScale);
}

void SetParticleParameters(JX_LogicParticle& particle, ParticleAnchor anchor, float scale, std::string_view animation) {
    // An empty name keeps the animation that the particle already has, which may stem from its
    // previous use.
    if (!animation.empty()) particle.particleAnimation = animation;
    particle.StartParticle();

    const auto sprite = particle.GetComponent<engine::Sprite>();
    sprite->SetSize(sprite->Size() * ClampScale(particle, scale));
    // The offset depends on the final size, so scaling must come first: a 40 by 20 sprite at scale
    // 1.5 is anchored as 60 by 30.
    particle.Owner().Move(Vec3(-engine::AnchorToCenter(anchor, sprite->Size()), 0));
}

void FinishAll(const std::vector<Ref<JX_LogicParticle>>& pool) {
    for (const auto particle : pool) particle->FinishParticle();
}

}  // namespace

// Built afresh on each call, because two of the templates come from the brush manager and may
// differ from one call to the next.
JX_GameWorldManager::ParticleKind JX_GameWorldManager::KindOf(ParticleType type) {
    const auto& brushes = *JX_BrushManager::Instance;
    switch (type) {
        case Ice: return {&iceParticles, iceParticle, preCreatedIceParticles};
        case Bounce: return {&bounceParticles, bounceParticle, preCreatedBounceParticles};
        case Paint: return {&paintParticles, brushes.GetPaintParticle(), preCreatedPaintParticles};
        case Sticked: return {&stickedParticles, stickedParticle, preCreatedStickedParticles};
        case Fire: return {&fireParticles, fireParticle, preCreatedFireParticles};
        case Spark: return {&sparkParticles, sparkParticle, preCreatedSparkParticles};
        case StickedFloor:
            return {&stickedFloorParticles, brushes.GetStickedFloorParticle(), preCreatedStickedFloorParticles};
        case JumpStart: return {&jumpParticles, jumpParticle, preCreatedJumpParticles};
        case Cursor: return {&cursorParticles, cursorParticle, preCreatedCursorParticles};
    }
    return {};
}

Ref<JX_LogicParticle> JX_GameWorldManager::InitParticle(ParticleType type, ParticleAnchor anchor, Vec3 position,
                                                        Quat rotation, float scale,
                                                        std::string_view particleAnimation) {
    const ParticleKind kind = KindOf(type);
    if (!kind.pool) {
        engine::LogError("Particle {} not recognized", static_cast<int>(type));
        return nullptr;
    }

    // Takes the first inactive particle from the front; the pool grows only if there is none.
    const auto free = std::ranges::find_if(*kind.pool, [](auto pooled) { return !pooled->IsActive(); });
    Ref<JX_LogicParticle> particle;
    if (free != kind.pool->end()) {
        particle = *free;
        RecycleGameObject(&particle->Owner(), position, rotation);
        particle->Owner().SetRotation(rotation);  // its reset has restored the rotation that it was made with
    } else {
        particle = CreateParticle(kind, position, rotation);
    }
    SetParticleParameters(*particle, anchor, scale, particleAnimation);
    return particle;
}

Ref<JX_LogicParticle> JX_GameWorldManager::CreateParticle(const ParticleKind& kind, Vec3 position, Quat rotation) {
    const auto particle = CreateGameObject(kind.original, position, rotation)->GetComponent<JX_LogicParticle>();
    // Both marks are needed: this one for the engine's change of scene, the next for the manager's
    // own teardown, which asks IsPersistent.
    particle->Owner().KeepAcrossScenes();
    particle->MakePersistent();
    kind.pool->push_back(particle);
    return particle;
}

// Effects are muted throughout, so that filling the pools and preparing the particles makes no
// sound.
void JX_GameWorldManager::InitializeLevelParticles() {
    JX_AudioManager::Instance->DisablePlayFX();
    // The exchange sets the flag and yields its old value, so only the first call fills the pools.
    if (!std::exchange(hasCreatedPersistentParticles, true)) {
        for (const ParticleType type : kAllParticleTypes) {
            const ParticleKind kind = KindOf(type);
            // A type without a template gets no particles. Each new one is finished at once, to
            // wait in its pool.
            for (int i = 0; kind.original && i < kind.preCreated; ++i) CreateParticle(kind, {}, {})->FinishParticle();
        }
    }

    const auto paintParticle = KindOf(Paint).original;
    worldPaintParticleMaterial =
        paintParticle ? paintParticle->GetComponent<engine::Sprite>()->SharedMaterial() : nullptr;
    // Also reaches paint particles that were added during earlier levels.
    for (const auto particle : paintParticles) particle->InitializeLevel();
    JX_AudioManager::Instance->EnablePlayFX();
}

void JX_GameWorldManager::FinishAllParticles() {
    // The pool is dereferenced untested, so a type in the list must also have a case in KindOf.
    for (const ParticleType type : kAllParticleTypes) FinishAll(*KindOf(type).pool);
}

void JX_GameWorldManager::FinishAllCursorParticles() {
    FinishAll(cursorParticles);
}

// Counts by logic state and not by IsActive, the test that InitParticle uses to find a free
// particle.
int JX_GameWorldManager::GetNumberOfPaintParticles() const {
    return static_cast<int>(std::ranges::count_if(
        paintParticles, [](auto particle) { return particle->GetCurrentState() != LogicState::Disactivated; }));
}
