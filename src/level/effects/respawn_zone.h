#pragma once

#include "framework/world/game_world_manager.h"
#include "terrain/physics/physics.h"

/// Whether the Zezo comes back to life inside the zone, whose effect must then be in full swing from the start.
inline bool HoldsRespawnPoint(const JX_Physics& zone) {
    return zone.quad.IsPointInsideQuad(JX_GameWorldManager::Instance->GetCurrentCheckPointRespawnPosition(),
                                       Vec2(zone.GetPosition()));
}
