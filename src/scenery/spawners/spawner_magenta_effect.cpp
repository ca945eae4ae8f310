/*
 * Picks spawn positions by trial: it draws random points from the base spawner's range and keeps
 * the first whose terrain pixel is NonTraspasableNonPaintable. After maxFindIterations misses it
 * falls back to the node's position.
 */
#include "scenery/spawners/spawner_magenta_effect.h"

#include "level/node.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"

void JX_SpawnerMagentaEffect::Describe(engine::Schema<JX_SpawnerMagentaEffect>& schema) {
    schema.Extends<JX_MovingFoggySpawner>().Field("maxFindIterations", &JX_SpawnerMagentaEffect::maxFindIterations);
}

// The terrain is looked up once, from where the spawner stands now. Without one, every trial fails
// and the puffs appear at the node.
void JX_SpawnerMagentaEffect::Initialize() {
    JX_MovingFoggySpawner::Initialize();
    Vec2 pixel;
    terrain = JX_PhysicsManager::Instance->CalculateCurrentTerrain(Owner().Position(), nullptr, pixel);
}

Vec3 JX_SpawnerMagentaEffect::CalculateSpawnPosition() {
    for (int attempt = 0; attempt < maxFindIterations; ++attempt) {
        if (const Vec3 position = GetNextSearchPosition(); IsMagenta(position)) return position;
    }
    return movingToNode->Owner().Position();
}

// The quad test comes before ToPixel, so that only points on the terrain are turned into pixels.
bool JX_SpawnerMagentaEffect::IsMagenta(Vec2 position) const {
    if (!terrain || !terrain->IsReaded() || !terrain->quad.IsPointInsideQuad(position)) return false;
    const glm::ivec2 pixel = terrain->ToPixel(position);
    return terrain->GetColor(pixel.x, pixel.y) == TerrainColor::NonTraspasableNonPaintable;
}
