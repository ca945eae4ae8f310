/*
 * Turns a cell into world coordinates through the piece its reader currently holds.
 */
#include "terrain/ground/terrain_position.h"

#include "terrain/ground/terrain.h"

glm::vec2 TerrainPosition::WorldPosition() const {
    const JX_Terrain& piece = *reader->GetTerrain();
    return {piece.CalculateTerrainX(x), piece.CalculateTerrainH(y)};
}
