/*
 * Swaps in the world manager's paint material at level setup, or keeps the renderer's own when
 * none is set.
 */
#include "level/particles/logic_particle_paint.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"

void JX_LogicParticlePaint::InitializeLevel() {
    if (const auto& material = JX_GameWorldManager::Instance->worldPaintParticleMaterial) {
        GetComponent<engine::Renderer>()->SetSharedMaterial(material);
    }
}
