#pragma once

#include "engine/engine.h"

class JX_Terrain;

/// Two pieces that must not be connected, though they touch.
struct TerrainPair {
    bool IsTerrainPair(Ref<JX_Terrain> a, Ref<JX_Terrain> b) const {
        return (a == terrainPairA && b == terrainPairB) || (a == terrainPairB && b == terrainPairA);
    }

    Ref<JX_Terrain> terrainPairA;
    Ref<JX_Terrain> terrainPairB;
};
