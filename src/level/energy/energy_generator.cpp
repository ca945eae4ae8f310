/*
 * Looks for a path from this generator to its receivers, one after another, and connects those it
 * reaches. RestartPathFinding begins a sweep, StartNextSearch opens the search for the current
 * receiver, and UpdateState advances it within a shared budget per frame. SetPathFindingEnded
 * records the result and moves on. Two flags steer this: one says that the sweep is unfinished,
 * the other that a search is running.
 */
#include "level/energy/energy_generator.h"

#include "framework/debug/profiler.h"
#include "level/energy/energy_reciever.h"
#include "terrain/physics/physics_manager.h"

void JX_EnergyGenerator::Describe(engine::Schema<JX_EnergyGenerator>& schema) {
    schema.Extends<JX_EnergyPoint>()
        .Field("canReach", &JX_EnergyGenerator::canReach)
        .Field("widthQuadGenerator", &JX_EnergyGenerator::widthQuadGenerator)
        .Field("heightQuadGenerator", &JX_EnergyGenerator::heightQuadGenerator);
}

void JX_EnergyGenerator::Initialize() {
    JX_EnergyPoint::Initialize();
    pathfindingTerrain.Initialize(this);
}

void JX_EnergyGenerator::Reset() {
    JX_EnergyPoint::Reset();
    RestartPathFinding();
    isEnabled = true;
}

void JX_EnergyGenerator::Enable() {
    // Only the change from off to on restarts the sweep. The antenna calls this in each powered
    // update, and restarting every time would keep throwing the search away.
    if (!std::exchange(isEnabled, true)) RestartPathFinding();
}

void JX_EnergyGenerator::Disable() {
    if (!std::exchange(isEnabled, false)) return;
    for (const Ref<JX_EnergyReciever> reciever : canReach) {
        // Receivers fed by another generator keep their power.
        if (reciever && reciever->IsConnected(Owner().InstanceId())) reciever->Disconnect();
    }
    currentPathFinding = haveAPendingPathfind = false;
}

void JX_EnergyGenerator::RestartPathFinding() {
    currentPathFinding = false;
    // An empty list never becomes pending, which keeps StartNextSearch from indexing into it.
    haveAPendingPathfind = !canReach.empty();
    currentPathFindingDestination = 0;
}

LogicState JX_EnergyGenerator::UpdateState() {
    if (haveAPendingPathfind && !currentPathFinding) StartNextSearch();

    const JX_PhysicsManager& physics = *JX_PhysicsManager::Instance;
    // Once the frame's budget is spent, the search waits for a later update with its progress
    // kept.
    if (currentPathFinding && physics.GetNumberOfYellowIterationsThisFrame() < physics.maxYellowIterationsPerFrame) {
        const Ref<JX_Profiler> profiler = JX_Profiler::Instance;
        if (profiler) profiler->StartSection("PATHFINDING");
        currentPathFinding = pathfindingTerrain.DoNextPathFindingStep();
        if (profiler) profiler->EndSection("PATHFINDING");
    }
    return currentState;
}

void JX_EnergyGenerator::StartNextSearch() {
    const Ref<JX_EnergyReciever> reciever = canReach[currentPathFindingDestination];
    // A null or already powered receiver is passed over, and the following one gets its turn in
    // the next update.
    if (!reciever || reciever->IsConnected()) return SetNextPathFindingDestination();

    const auto start = GetConnectionCell();
    const auto target = reciever->GetConnectionCell();
    // A missing cell at either end counts as a failed search, so the sweep still moves on.
    if (!start || !target) return SetPathFindingEnded(false);

    currentPathFinding = true;
    pathfindingTerrain.RestartPathfinding(*start, {widthQuadGenerator, heightQuadGenerator}, *target,
                                          reciever->GetConnectionSize());
}

void JX_EnergyGenerator::SetPathFindingEnded(bool foundPath) {
    currentPathFinding = false;
    if (foundPath)
        canReach[currentPathFindingDestination]->ConnectToGenerator(
            Owner().InstanceId(), pathfindingTerrain.closedFinishList, Owner().Position());
    isConnected = IsAnyDestinationConnectedToThisGenerator();
    SetNextPathFindingDestination();
}

bool JX_EnergyGenerator::IsAnyDestinationConnectedToThisGenerator() const {
    const int id = Owner().InstanceId();
    return std::ranges::any_of(canReach, [id](auto reciever) { return reciever && reciever->IsConnected(id); });
}

void JX_EnergyGenerator::SetNextPathFindingDestination() {
    // With three receivers the index goes 0, 1, 2, then back to 0, and the sweep is over.
    if (++currentPathFindingDestination < canReach.size()) return;
    currentPathFindingDestination = 0;
    haveAPendingPathfind = false;
}
