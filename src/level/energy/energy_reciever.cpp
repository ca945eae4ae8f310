/*
 * Keeps a device's powered state together with the drawing of the current that feeds it.
 * ConnectToGenerator stores the generator's id and draws the path; the two cut checks test that
 * drawn path against a change in the paint and call Disconnect when it is broken.
 */
#include "level/energy/energy_reciever.h"

#include "framework/world/game_world_manager.h"
#include "terrain/electricity/paint_electricity.h"
#include "terrain/physics/physics_manager.h"

namespace {

// Subtracted from the generator's z, so a generator at z 2 has its current drawn at 1.99.
constexpr float kCurrentInFrontOfGenerator = 0.01f;

}  // namespace

void JX_EnergyReciever::Describe(engine::Schema<JX_EnergyReciever>& schema) {
    schema.Extends<JX_EnergyPoint>()
        .Field("widthQuadReciever", &JX_EnergyReciever::widthQuadReciever)
        .Field("heightQuadReciever", &JX_EnergyReciever::heightQuadReciever);
}

void JX_EnergyReciever::Initialize() {
    // A repeated Initialize keeps the drawing it already has.
    if (!paintElectricity) {
        paintElectricity =
            JX_Paint::Create(JX_GameWorldManager::Instance->paintElectricityPrefab).As<JX_PaintElectricity>();
    }
    JX_EnergyPoint::Initialize();
}

void JX_EnergyReciever::ConnectToGenerator(int generatorId, std::span<const TerrainPosition> path, Vec3 generatorPos) {
    // Another generator's search may have got here first.
    if (isConnected) return;
    isConnected = true;
    currentConnectedGeneratorId = generatorId;
    paintElectricity->SetElectricityPath(path, Owner().Position(), generatorPos,
                                         generatorPos.z - kCurrentInFrontOfGenerator);
}

void JX_EnergyReciever::Disconnect() {
    // The flag falls before the calls below, so a repeated Disconnect, or a reset of an unpowered
    // socket, does nothing more.
    if (!std::exchange(isConnected, false)) return;
    paintElectricity->ClearGeometry();
    JX_PhysicsManager::Instance->ActivateRefreshYellow(currentConnectedGeneratorId);
}

void JX_EnergyReciever::CheckIfElectricityPathHasBeenCut(const JX_Quad& removed) {
    if (isConnected && paintElectricity->CheckIfPathHasBeenDisconnected(removed)) Disconnect();
}

void JX_EnergyReciever::CheckIfElectricityPathHasBeenCutOutside(const JX_Quad& kept) {
    if (isConnected && paintElectricity->CheckIfPathHasBeenDisconnectedOutside(kept)) Disconnect();
}
