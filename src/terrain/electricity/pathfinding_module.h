#pragma once

#include <vector>

#include "engine/engine.h"
#include "framework/quad.h"

class JX_EnergyGenerator;
class JX_EnergyReciever;

/// Tells the level's generators and receivers when the paint between them changes.
class JX_PathfindingModule {
public:
    void InitializeLevel();

    void ReactivatePathfinding() const;
    /// Only for the generator whose object has that instance id.
    void ReactivatePathfinding(int generatorId) const;
    void CheckIfElectricityPathHasBeenCut(const JX_Quad& electricityRemoved) const;
    void CheckIfElectricityPathHasBeenCutOutside(const JX_Quad& electricityRemoved) const;

private:
    std::vector<Ref<JX_EnergyGenerator>> generators;
    std::vector<Ref<JX_EnergyReciever>> recievers;
};
