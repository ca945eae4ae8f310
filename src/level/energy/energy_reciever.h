#pragma once

#include <span>

#include "level/energy/energy_point.h"

class JX_PaintElectricity;
class JX_Quad;

/// The socket of a powered device. It draws the current along the wire that feeds it, until that wire is cut.
class JX_EnergyReciever : public JX_EnergyPoint {
public:
    static void Describe(engine::Schema<JX_EnergyReciever>& schema);

    void Initialize() override;
    void Disconnect() override;

    void ConnectToGenerator(int generatorId, std::span<const TerrainPosition> path, Vec3 generatorPos);
    using JX_EnergyPoint::IsConnected;
    bool IsConnected(int generatorId) const { return isConnected && currentConnectedGeneratorId == generatorId; }
    Vec2 GetConnectionSize() const { return {widthQuadReciever, heightQuadReciever}; }

    void CheckIfElectricityPathHasBeenCut(const JX_Quad& removed);
    void CheckIfElectricityPathHasBeenCutOutside(const JX_Quad& kept);

private:
    int widthQuadReciever = 30;
    int heightQuadReciever = 30;

    Ref<JX_PaintElectricity> paintElectricity;
    int currentConnectedGeneratorId = -1;
};
