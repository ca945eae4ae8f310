#pragma once

#include <span>

#include "terrain/ground/terrain_position.h"
#include "terrain/paint/paint.h"

/// The current that one receiver draws along its wire. The drawing also decides whether the wire has been cut.
class JX_PaintElectricity : public JX_Paint {
public:
    static void Describe(engine::Schema<JX_PaintElectricity>& schema);

    void OnUpdate() override;

    /// The path runs from the receiver to the generator.
    void SetElectricityPath(std::span<const TerrainPosition> path, Vec2 recieverPos, Vec2 generatorPos,
                            float zElectricityPosition);
    // When the answer is yes, these two also clear the drawing.
    bool CheckIfPathHasBeenDisconnected(const JX_Quad& nonYellowQuad);
    bool CheckIfPathHasBeenDisconnectedOutside(const JX_Quad& nonYellowQuad);

private:
    void SetLayer(bool /*isFlying*/) override { Owner().SetLayer({}); }
    void AddLink(Vec2 center, float z);
    bool DisconnectIfAnyQuad(bool hasCornerInside, const JX_Quad& area);

    float quadSize = 20;
    float quadPositionRandomize = 2;
};
