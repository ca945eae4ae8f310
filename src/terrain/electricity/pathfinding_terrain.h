#pragma once

#include <unordered_set>
#include <vector>

#include "engine/engine.h"
#include "terrain/electricity/priority_queue.h"
#include "terrain/ground/terrain_position.h"

class JX_EnergyGenerator;

/// The best-first search for a chain of yellow cells from a generator's box to a receiver's, across pieces, on a
/// coarse grid. It runs a few cells a frame, on a budget that all searches share.
class PathfindingTerrain {
public:
    void Initialize(Ref<JX_EnergyGenerator> generator) { source = generator; }
    /// Each box, in world units, stands on its cell and is centred on it. Without yellow on the outline of the
    /// starting box, the generator hears of the failure at once.
    void RestartPathfinding(TerrainPosition start, Vec2 startBox, TerrainPosition target, Vec2 targetBox);
    /// True while the search goes on; otherwise the generator has been told why not.
    bool DoNextPathFindingStep();

    /// The path found, from the receiver back to the generator.
    std::vector<TerrainPosition> closedFinishList;

private:
    enum class Progress { Searching, GivenUp, Found };

    struct Node {
        TerrainPosition cell;
        float h = 0;      // world distance to the target, plus steps taken
        int parent = -1;  // index in the closed list
        int parentCount = 0;

        bool operator<(const Node& other) const { return h < other.h; }
    };

    struct CellHash {
        std::size_t operator()(const TerrainPosition& cell) const {
            return static_cast<std::size_t>(cell.x) * 4099 + static_cast<std::size_t>(cell.y);
        }
    };
    using CellSet = std::unordered_set<TerrainPosition, CellHash>;  // only ever asked what it holds

    static constexpr int kMaxIterations = 5000;  // neighbours looked at

    Progress DoNextPathFindingIteration();
    void InsertPositionToOpenList(TerrainPosition cell, int parent, int parentCount);
    void Clear();

    Ref<JX_EnergyGenerator> source;
    PriorityQueue<Node> openList;
    std::vector<Node> closedList;
    CellSet reachedCells;
    CellSet targetCell;
    Vec2 targetPosition;
    int actualIterations = 0;
    int readerReleasesAtStart = 0;
};
