#pragma once

#include <vector>

#include "level/energy/energy_point.h"
#include "terrain/electricity/pathfinding_terrain.h"

class JX_EnergyReciever;

/// A source of power. Whenever the paint changes it sweeps its receivers, and searches for a wire to each in turn.
class JX_EnergyGenerator : public JX_EnergyPoint {
public:
    static void Describe(engine::Schema<JX_EnergyGenerator>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    void Enable();
    void Disable();
    bool IsEnabled() const { return isEnabled; }

    void RestartPathFinding();
    void SetPathFindingEnded(bool foundPath);

private:
    void StartNextSearch();
    bool IsAnyDestinationConnectedToThisGenerator() const;
    void SetNextPathFindingDestination();

    std::vector<Ref<JX_EnergyReciever>> canReach;
    int widthQuadGenerator = 30;
    int heightQuadGenerator = 30;

    PathfindingTerrain pathfindingTerrain;
    bool isEnabled = false;
    bool haveAPendingPathfind = false;
    bool currentPathFinding = false;
    std::size_t currentPathFindingDestination = 0;
};
