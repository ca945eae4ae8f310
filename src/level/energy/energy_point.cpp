/*
 * Finds the terrain pixel beneath a device at initialisation and offers it as the cell where a
 * wire can meet the device.
 */
#include "level/energy/energy_point.h"

#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"

void JX_EnergyPoint::Initialize() {
    // Looked up once: a point that moved later would still report this pixel.
    connectionTerrain =
        JX_PhysicsManager::Instance->CalculateCurrentTerrain(Owner().Position(), nullptr, connectionPixel);
    JX_Logic::Initialize();
}

void JX_EnergyPoint::Reset() {
    JX_Logic::Reset();
    Disconnect();
}

std::optional<TerrainPosition> JX_EnergyPoint::GetConnectionCell() const {
    if (!connectionTerrain || !connectionTerrain->IsReaded()) return std::nullopt;
    const glm::ivec2 pixel = connectionPixel;
    return TerrainPosition{pixel.x, pixel.y, connectionTerrain->GetTerrainReader()};
}
