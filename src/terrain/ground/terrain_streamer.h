#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "terrain/ground/terrain_texture_reader.h"

class JX_Terrain;

/// Lends a fixed number of readers to the pieces around the Zezo, and reads them in what is left of each frame. The
/// time allowed for that tunes itself to the device.
class TerrainStreamer {
public:
    static void Describe(engine::Schema<TerrainStreamer>& schema);

    void InitTextureReaders();
    void ReleaseAllReaders();
    void InitFrameRateVars();

    /// Moves the readers to the pieces nearest this one, and reads the first few of those at once.
    void ReadTerrainsAround(Ref<JX_Terrain> respawnPiece);
    /// Follows the Zezo's piece, which may be none, and reads on while the frame's budget lasts.
    void UpdateDynamicTerrainLoading(Ref<JX_Terrain> zezoPiece, int pieceCount);

    int CacheSize() const { return terrainCacheSize; }
    /// Changes whenever a piece loses its reader, which voids all positions that name that reader.
    int ReleaseCount() const { return releaseCount; }
    float MinFramerate() const { return currentMinFramerate; }
    std::string GetTerrainInfo() const;

private:
    void ReAllocateTerrainTextureReaders(Ref<JX_Terrain> centerPiece);
    void Release(TerrainTextureReader& reader);
    TerrainTextureReader* FindTextureReaderSlot(Ref<JX_Terrain> piece);
    bool CanContinueReading() const;
    /// False when the reader has work left but there was no time for any of it.
    bool ContinueReading(TerrainTextureReader& reader) const;
    void UpdateFrameRateVars(bool couldReadThisFrame, bool isAllReaded);
    void RetuneBudget();
    float StartingMinFramerate() const;

    int terrainCacheSize = 6;
    int startingCacheTerrains = 4;
    int blockSize = 1;  // lines per reading step
    float framesForTerrainLoadingFramerate = 3;
    float minReadFramesRatio = 0.2f;
    float maxReadFramesRatio = 0.9f;
    int numSamples = 100;

    std::vector<TerrainTextureReader> terrainTextArray;
    int lastTerrainId = -1;
    int releaseCount = 0;

    float lastFrameTime = 0;
    float currentMinFramerate = 30;
    int currentSamples = 0;
    int currentSamplesThatHadToRead = 0;
    int currentSamplesThatCouldRead = 0;
    float readRatio = 1;  // -1 when there was nothing to read
};
