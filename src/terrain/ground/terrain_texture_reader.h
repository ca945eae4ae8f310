#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "terrain/ground/cell_rect.h"
#include "terrain/ground/terrain_cell.h"
#include "terrain/ground/terrain_info.h"

class JX_Terrain;

ENGINE_ENUM(TerrainReaderState, ReadingTexture, CalculatingBorders, CalculatingTerrainEnds, GeneratePhysics,
            CalculatingAngles, CopyOriginalTerrain, Repainting, OK, Empty);

/// Turns the physics texture of the piece that borrows it into cells and run tables, a few lines at a time, and then
/// holds that piece's cells, painted and bare. Row 0 is the bottom one.
class TerrainTextureReader {
public:
    /// The nearest of black ground, magenta ground, white air and cyan air; a tie goes to the earlier.
    static TerrainCell BasicColorToChar(engine::Pixel pixel);

    void SetCurrentTerrain(Ref<JX_Terrain> piece);
    void SetEmpty();
    /// One step of `blockSize` rows or columns.
    void ReadNextBlock(int blockSize);
    void ForceLoadEntireTerrain();

    bool IsReaded() const { return state == TerrainReaderState::OK; }
    bool IsEmpty() const { return state == TerrainReaderState::Empty; }
    TerrainReaderState GetCurrentState() const { return state; }
    Ref<JX_Terrain> GetTerrain() const { return terrain; }
    const TerrainInfo& GetTerrainInfo() const { return terrainInfo; }

    CellRect Bounds() const { return {{0, 0}, {currentWidth - 1, currentHeight - 1}}; }
    int CorrectX(int x) const { return std::clamp(x, 0, currentWidth - 1); }
    int CorrectY(int y) const { return std::clamp(y, 0, currentHeight - 1); }

    // These three need a cell inside the piece.
    TerrainCell GetTerrainSettings(int x, int y) const { return terrainChared[Index(x, y)]; }
    TerrainColor GetTerrainColor(int x, int y) const { return GetTerrainSettings(x, y).Color(); }
    void SetTerrainColor(int x, int y, TerrainColor color) {
        terrainChared[Index(x, y)] = GetTerrainSettings(x, y).WithColor(color);
    }

    // These three leave out what lies beyond the piece.
    void SetTerrainColorIfPhysicsPaintable(CellRect area, TerrainColor color);
    /// Makes the cells bare again, and counts those that were not.
    int RemovePhysicsColors(CellRect area);
    /// The sum of the steps from a cell to its open neighbours: it points out of the ground.
    glm::ivec2 OutwardDirection(int x, int y) const;

    void RestoreTerrainColor();

    engine::Image GeneratePhysicsDebugTexture() const;
    std::string GetReadingPercentage() const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(currentWidth) + static_cast<std::size_t>(x);
    }
    /// Gives the next rows to `readRow`; true when that was the last of them.
    bool ReadRows(int count, void (TerrainTextureReader::*readRow)(int));
    void ClassifyRow(int y);
    void MarkBorders(int y);

    Ref<JX_Terrain> terrain;
    TerrainReaderState state = TerrainReaderState::Empty;
    int currentWidth = 0;
    int currentHeight = 0;
    int whereImY = 0;
    std::vector<TerrainCell> terrainChared;
    std::vector<TerrainCell> terrainCharedOriginal;
    TerrainInfo terrainInfo;
};
