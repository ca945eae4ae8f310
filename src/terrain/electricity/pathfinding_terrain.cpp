/*
 * Searches for a yellow path between two boxes in small portions, so that a long search is spread
 * over several calls. A restart seeds the open list with the yellow cells round the starting box;
 * each step then takes the most promising cell, and queues its yellow neighbours. Cells refer to
 * their parents by index in the closed list, from which the finished path is read back. The
 * generator is told of the outcome, or asked to start afresh if a terrain reader was released
 * meanwhile.
 */
#include "terrain/electricity/pathfinding_terrain.h"

#include "framework/world/game_world_manager.h"
#include "level/energy/energy_generator.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"

namespace {

constexpr glm::ivec2 kLeft{-1, 0};
constexpr glm::ivec2 kRight{1, 0};
constexpr glm::ivec2 kDown{0, -1};
constexpr glm::ivec2 kUp{0, 1};

int GridStep() {
    return JX_PhysicsManager::Instance->pathfindingReduction;
}

// Rounds down to the grid, so that nearby pixels fall on one cell: with a step of 4, pixel (10, 7)
// becomes (8, 4).
TerrainPosition CorrectTerrainPositionByReduction(TerrainPosition cell) {
    const int step = GridStep();
    return {cell.x / step * step, cell.y / step * step, cell.reader};
}

/// The grid cell some pixels away, in whichever piece that is.
TerrainPosition Moved(TerrainPosition cell, glm::ivec2 pixels) {
    const JX_Terrain& piece = *cell.reader->GetTerrain();
    return CorrectTerrainPositionByReduction(
        piece.CalculateProperTerrainPositions({cell.x + pixels.x, cell.y + pixels.y, cell.reader}));
}

bool IsYellow(TerrainPosition cell) {
    return cell.reader->GetTerrainColor(cell.x, cell.y) == TerrainColor::Yellow;
}

/// The distance still to go, in world units, plus the steps already taken.
float GetHeuristic(TerrainPosition from, Vec2 to, int parentCount) {
    // A step counts as one unit however far it reaches in the world: 30 units to go after 4 steps
    // score 34.
    return glm::distance(from.WorldPosition(), to) + static_cast<float>(parentCount);
}

/// The grid cells round a box that stands on the given one, clockwise from below its right corner.
std::vector<TerrainPosition> BoxOutline(TerrainPosition base, Vec2 boxSize) {
    const int step = GridStep();
    const glm::ivec2 pixels = boxSize * base.reader->GetTerrain()->worldToTerrainPixelFactor;
    const glm::ivec2 steps = pixels / step;

    // Each cell is reached from the one before it, so the outline can run on into a neighbouring
    // piece. A box of 40 by 24 pixels with a step of 4 has 10 and 6 steps, hence 1 + 10 + 6 + 11 +
    // 7 = 35 cells.
    std::vector outline{Moved(base, {pixels.x / 2, -step})};
    const auto walk = [&](glm::ivec2 direction, int count) {
        for (int i = 0; i < count; ++i) outline.push_back(Moved(outline.back(), direction * step));
    };
    walk(kLeft, steps.x);
    walk(kUp, steps.y);
    walk(kRight, steps.x + 1);
    walk(kDown, steps.y + 1);
    return outline;
}

}  // namespace

void PathfindingTerrain::RestartPathfinding(TerrainPosition start, Vec2 startBox, TerrainPosition target,
                                            Vec2 targetBox) {
    Clear();
    closedFinishList.clear();
    readerReleasesAtStart = JX_PhysicsManager::Instance->streamer.ReleaseCount();

    target = CorrectTerrainPositionByReduction(target);
    // Must be set before the first cells are queued, because their scores are measured to it.
    targetPosition = target.WorldPosition();
    const std::vector<TerrainPosition> targetOutline = BoxOutline(target, targetBox);
    targetCell = {target};
    targetCell.insert(targetOutline.begin() + 1, targetOutline.end());

    const std::vector<TerrainPosition> startOutline = BoxOutline(CorrectTerrainPositionByReduction(start), startBox);
    for (const TerrainPosition cell : std::span(startOutline).first(startOutline.size() - 1))
        InsertPositionToOpenList(cell, -1, 0);
    if (openList.Count() == 0) source->SetPathFindingEnded(false);
}

void PathfindingTerrain::Clear() {
    openList.Clear();
    closedList.clear();
    reachedCells.clear();
    actualIterations = 0;
}

bool PathfindingTerrain::DoNextPathFindingStep() {
    // A reader that has been released may by now hold another piece.
    if (openList.Count() > 0 && readerReleasesAtStart != JX_PhysicsManager::Instance->streamer.ReleaseCount()) {
        // The lists are emptied before the generator is called; done afterwards, this would wipe a
        // search begun during that call.
        Clear();
        source->RestartPathFinding();
        return false;
    }

    const Progress progress = DoNextPathFindingIteration();
    if (progress == Progress::Searching) return true;
    Clear();
    source->SetPathFindingEnded(progress == Progress::Found);
    return false;
}

PathfindingTerrain::Progress PathfindingTerrain::DoNextPathFindingIteration() {
    JX_PhysicsManager& physics = *JX_PhysicsManager::Instance;
    while (openList.Count() > 0) {
        // The index the node is about to get. It stays valid while the list grows, which a pointer
        // to the node would not.
        const int index = static_cast<int>(closedList.size());
        const Node node = closedList.emplace_back(openList.Dequeue());
        if (targetCell.contains(node.cell)) {
            // Follows the parents back to a starting cell, whose parent is -1: indices 7, 3, 0
            // give a path of three cells, target end first.
            for (int i = index; i >= 0; i = closedList[i].parent) closedFinishList.push_back(closedList[i].cell);
            return Progress::Found;
        }

        for (const glm::ivec2& direction : {kLeft, kRight, kDown, kUp}) {
            InsertPositionToOpenList(Moved(node.cell, direction * GridStep()), index, node.parentCount + 1);
            // Counts neighbours that are not yellow or were reached before as well. At four a
            // node, the limit of 5000 is passed at the 1251st node.
            ++actualIterations;
        }
        physics.IncreaseYellowIterationsThisFrame();
        // A pause keeps all lists, so the next call goes on from here. Since the budget is tested
        // after the work, each call handles at least one node if there is one.
        if (physics.GetNumberOfYellowIterationsThisFrame() >= physics.maxYellowIterationsPerFrame)
            return Progress::Searching;
        if (actualIterations > kMaxIterations) return Progress::GivenUp;
    }
    if (JX_GameWorldManager::Instance->debugging) engine::LogInfo("NO PATH FOUND :_____________");
    return Progress::GivenUp;
}

void PathfindingTerrain::InsertPositionToOpenList(TerrainPosition cell, int parent, int parentCount) {
    // Cells are marked when queued, not when taken out, so none is queued twice and the first
    // parent to reach a cell remains its parent.
    if (!IsYellow(cell) || !reachedCells.insert(cell).second) return;
    openList.Enqueue({cell, GetHeuristic(cell, targetPosition, parentCount), parent, parentCount});
}
