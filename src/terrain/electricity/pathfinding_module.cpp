/*
 * Passes changes in the paint on to the energy devices of the level. Generators are told to search
 * again for a path, and receivers to test their wires against a changed area. Both lists are
 * filled by InitializeLevel, so until it has run the other calls reach nobody.
 */
#include "terrain/electricity/pathfinding_module.h"

#include "level/energy/energy_generator.h"
#include "level/energy/energy_reciever.h"

void JX_PathfindingModule::InitializeLevel() {
    generators = engine::FindComponents<JX_EnergyGenerator>();
    recievers = engine::FindComponents<JX_EnergyReciever>();
}

// Disabled generators are passed over and do not start a search here.
void JX_PathfindingModule::ReactivatePathfinding() const {
    for (const Ref<JX_EnergyGenerator> generator : generators) {
        if (generator && generator->IsEnabled()) generator->RestartPathFinding();
    }
}

void JX_PathfindingModule::ReactivatePathfinding(int generatorId) const {
    for (const Ref<JX_EnergyGenerator> generator : generators) {
        if (generator && generator->IsEnabled() && generator->Owner().InstanceId() == generatorId)
            generator->RestartPathFinding();
    }
}

void JX_PathfindingModule::CheckIfElectricityPathHasBeenCut(const JX_Quad& electricityRemoved) const {
    for (const Ref<JX_EnergyReciever> reciever : recievers) {
        if (reciever) reciever->CheckIfElectricityPathHasBeenCut(electricityRemoved);
    }
}

void JX_PathfindingModule::CheckIfElectricityPathHasBeenCutOutside(const JX_Quad& electricityRemoved) const {
    for (const Ref<JX_EnergyReciever> reciever : recievers) {
        if (reciever) reciever->CheckIfElectricityPathHasBeenCutOutside(electricityRemoved);
    }
}
