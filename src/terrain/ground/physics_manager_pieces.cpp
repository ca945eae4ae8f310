/*
 * Keeps the list of terrain pieces in the level, links pieces that touch, and finds the piece for
 * a position or an area. Each piece adds itself while it is initialized, and is compared with
 * those already there. The position lookups also choose the piece round which the streamer reads
 * terrain.
 */
#include "framework/world/game_world_manager.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"

void JX_PhysicsManager::InitializeTerrains() {
    ClearTerrains();
    for (const Ref<JX_Terrain> piece : engine::FindComponents<JX_Terrain>()) piece->Initialize();
    // Needs a second pass, since the nearest pieces are found through the connections, which are
    // complete only when every piece has been added.
    for (const Ref<JX_Terrain> piece : levelTerrains) piece->PrecalculateNearestTerrains(streamer.CacheSize());
}

void JX_PhysicsManager::ClearTerrains() {
    streamer.ReleaseAllReaders();
    levelTerrains.clear();
}

// Comparing with earlier pieces alone is enough to meet each pair once, and the link is stored on
// both sides. The id is the index in the list, on which GetLevelTerrain relies.
void JX_PhysicsManager::AddTerrain(Ref<JX_Terrain> terrain) {
    for (const Ref<JX_Terrain> other : levelTerrains) {
        if (TerrainConnectionIsPossible(other, terrain) &&
            other->quad.Overlaps(terrain->quad, connectionBorder, connectionBorder)) {
            other->AddConnection(terrain);
            terrain->AddConnection(other);
        }
    }
    terrain->id = static_cast<int>(levelTerrains.size());
    levelTerrains.push_back(terrain);
}

bool JX_PhysicsManager::TerrainConnectionIsPossible(Ref<JX_Terrain> a, Ref<JX_Terrain> b) const {
    return std::ranges::none_of(levelDisabledTerrainConnections,
                                [&](const TerrainPair& pair) { return pair.IsTerrainPair(a, b); });
}

// Pairs are read only while pieces are being added, so they must be set before InitializeTerrains
// to have an effect. Lists of 3 and 2 pieces give 2 pairs; the third is ignored.
void JX_PhysicsManager::SetLevelDisabledTerrainConnections(const std::vector<Ref<JX_Terrain>>& a,
                                                           const std::vector<Ref<JX_Terrain>>& b) {
    levelDisabledTerrainConnections.clear();
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        levelDisabledTerrainConnections.push_back({a[i], b[i]});
}

Ref<JX_Terrain> JX_PhysicsManager::GetLevelTerrain(int id) const {
    return levelTerrains.at(static_cast<std::size_t>(id));
}

// Tries the hint, then its neighbours, then the whole level, so a body that moves little is found
// quickly. Where pieces overlap, the hint wins. On null the pixel is left as it was.
Ref<JX_Terrain> JX_PhysicsManager::CalculateCurrentTerrain(Vec3 position, Ref<JX_Terrain> hint,
                                                           Vec2& terrainPixel) const {
    const auto firstHolder = [position](std::span<const Ref<JX_Terrain>> pieces) -> Ref<JX_Terrain> {
        for (const Ref<JX_Terrain> piece : pieces) {
            if (piece && piece->quad.IsPointInsideQuad(position)) return piece;
        }
        return nullptr;
    };

    Ref<JX_Terrain> found = firstHolder({&hint, 1});
    if (!found && hint) found = firstHolder(hint->GetConnections());
    if (!found) found = firstHolder(levelTerrains);
    if (found) terrainPixel = found->ToPixel(position);
    return found;
}

Ref<JX_Terrain> JX_PhysicsManager::CalculateNearestTerrain(Vec3 position) const {
    if (levelTerrains.empty()) return nullptr;
    // Measures to the centre, not the edge, so a large piece may lose to a small one whose border
    // is farther away.
    return std::ranges::min(levelTerrains, {}, [position](Ref<JX_Terrain> piece) {
        return glm::distance(piece->quad.GetCenterPosition(), position);
    });
}

void JX_PhysicsManager::CalculateOverlappingTerrains(const JX_Quad& quad,
                                                     std::vector<Ref<JX_Terrain>>& terrains) const {
    terrains.clear();
    for (const Ref<JX_Terrain> piece : levelTerrains) {
        if (piece->quad.Overlaps(quad)) terrains.push_back(piece);
    }
}

void JX_PhysicsManager::LoadTerrainAround(Vec3 respawnPosition) {
    Vec2 pixel;
    Ref<JX_Terrain> piece = CalculateCurrentTerrain(respawnPosition, nullptr, pixel);
    if (!piece) piece = CalculateNearestTerrain(respawnPosition);
    if (piece) streamer.ReadTerrainsAround(piece);
}

void JX_PhysicsManager::UpdateDynamicTerrainLoading() {
    streamer.UpdateDynamicTerrainLoading(JX_GameWorldManager::Instance->GetCurrentTerrain(),
                                         static_cast<int>(levelTerrains.size()));
}

void JX_PhysicsManager::RepaintAllAutoPaints() {
    for (const Ref<JX_Terrain> piece : levelTerrains) {
        if (piece->IsReaded())
            JX_GameWorldManager::Instance->RepaintAutoPaintsOfTerrain(piece, JX_Quad::NotInitialized);
    }
}
