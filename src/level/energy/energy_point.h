#pragma once

#include <optional>

#include "framework/logic/logic.h"
#include "terrain/ground/terrain_position.h"

class JX_Terrain;

/// A place where a device meets the ground, and so a wire of yellow paint.
class JX_EnergyPoint : public JX_Logic {
public:
    void Initialize() override;
    void Reset() override;
    virtual void Disconnect() { isConnected = false; }

    bool IsConnected() const { return isConnected; }
    /// None unless the point lies on a piece that is read.
    std::optional<TerrainPosition> GetConnectionCell() const;

protected:
    bool isConnected = false;

private:
    Ref<JX_Terrain> connectionTerrain;
    Vec2 connectionPixel;
};
