/*
 * Makes the sprites for the effects derived from it, each at the effect's own position, turned
 * half round about the y axis and put under the common parent if one is set.
 */
#include "scenery/particles/particle_effect.h"

#include "framework/world/game_world_manager.h"

void ParticleEffect::Describe(engine::Schema<ParticleEffect>& schema) {
    schema.Extends<JX_Logic>()
        .Field("prefabParticles", &ParticleEffect::prefabParticles)
        .Field("particleParent", &ParticleEffect::particleParent);
}

std::vector<Ref<Object>> ParticleEffect::CreateSprites(int count) const {
    if (!prefabParticles) {
        engine::LogError("{} has no template for its particles", Name());
        return {};
    }
    // A negative count gives an empty list; converted to a size as it is, it would ask for a huge
    // one.
    std::vector<Ref<Object>> sprites(std::max(count, 0));
    for (Ref<Object>& sprite : sprites) {
        sprite = JX_GameWorldManager::Instance->CreateGameObject(prefabParticles, Owner().Position(),
                                                                 engine::Euler(0, 180, 0));
        if (particleParent) sprite->SetParent(particleParent);
    }
    return sprites;
}
