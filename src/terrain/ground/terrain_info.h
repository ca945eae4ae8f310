#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "terrain/ground/terrain_cell.h"

/// A run of solid or of free cells in one column or row, both ends included.
struct TerrainBit {
    bool solid = false;
    std::int16_t start = 0;
    std::int16_t end = 0;
    std::int16_t angleBottom = 0;  // degrees; solid runs of a column only
    std::int16_t angleTop = 0;
};

/// The runs of one column or row: solid and free by turns, without gaps.
using TerrainLine = std::span<const TerrainBit>;

/// The shape of a piece's ground as run tables and slope angles, built a line at a time. Paint never changes it.
class TerrainInfo {
public:
    /// How slopes are measured, in pixels.
    struct SlopeWindow {
        int width;
        int maxStep;  // a higher step between two columns is a wall
    };

    /// Starts again on a row-major grid, which must outlive the building.
    void FlushRead(const TerrainCell* gridCells, int gridWidth, int gridHeight);
    void BackgroundLoad(int lineCount);
    void CalculateAngles(int columnCount, SlopeWindow window);

    bool IsLoaded() const { return rows.Count() == height; }
    bool HasCalculatedAngles() const { return numAngleColumnCharged == width; }
    float LoadedFraction() const;
    float AnglesFraction() const;

    /// The run of column x that holds row y. Both are clamped into the piece.
    const TerrainBit& FindCurrentColumnsBlock(int x, int y) const;
    /// The run of row y that holds column x. Both are clamped into the piece.
    const TerrainBit& FindCurrentRowsBlock(int x, int y) const;
    /// The neighbours of a column's run; null at the ends of the column.
    const TerrainBit* RunAbove(const TerrainBit& run) const { return run.end + 1 < height ? &run + 1 : nullptr; }
    const TerrainBit* RunBelow(const TerrainBit& run) const { return run.start > 0 ? &run - 1 : nullptr; }

private:
    /// The runs of all columns, or of all rows, in one block of memory.
    struct RunTable {
        std::vector<TerrainBit> runs;
        std::vector<std::size_t> firstRun{0};

        int Count() const { return static_cast<int>(firstRun.size()) - 1; }
        TerrainLine Line(int i) const { return {runs.data() + firstRun[i], runs.data() + firstRun[i + 1]}; }
        void Clear();
        void AddLine(const TerrainCell* first, int length, int stride);
        const TerrainBit& Find(int line, int position) const;
    };
    enum class Surface { Floor, Roof };

    int GetTerrainHeight(int x, int y) const;
    int GetRoofHeight(int x, int y) const;
    std::int16_t CalculateTerrainAngle(Surface surface, int x, int y, SlopeWindow window) const;

    const TerrainCell* cells = nullptr;
    int width = 0;
    int height = 0;
    RunTable columns;
    RunTable rows;
    int numAngleColumnCharged = 0;
};
