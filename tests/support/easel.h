#pragma once

#include <vector>

#include "engine/engine.h"
#include "terrain/terrain_color.h"

class JX_Terrain;

/// Paints in a running level as a finger would, but anywhere and whatever the supply, and reads back the result.
class Easel {
public:
    static constexpr float kBriskStep = 10;

    /// Gives the profile every ink and the eraser.
    static void FindAllInks();

    static void Touch(Vec2 worldPoint, bool newLine);
    /// Through the points, in steps of a brisk hand's frame unless another length is given.
    static void Stroke(TerrainColor color, const std::vector<Vec2>& points, float step = kBriskStep);

    static Ref<JX_Terrain> PieceAt(Vec2 worldPoint);
    /// The colour that acts there.
    static TerrainColor ColorAt(Vec2 worldPoint);
    /// In quads.
    static int PaintUsed();
};
