#pragma once

#include <array>

#include "engine/engine.h"
#include "framework/quad.h"
#include "terrain/terrain_color.h"

/// An upright rectangle by its corners, in the world or in a texture.
struct PaintRect {
    Vec2 min;
    Vec2 max;

    static PaintRect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// Counter-clockwise from the lower left.
    std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
    PaintRect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    /// The part between two places given from (0, 0) at the lower left to (1, 1) at the upper right.
    PaintRect Part(Vec2 from, Vec2 to) const { return {min + from * Size(), min + to * Size()}; }
    JX_Quad ToQuad() const { return {Vec3(Center(), 0), Size().x, Size().y}; }

    bool IsInside(const JX_Quad& area) const { return area.IsPointInsideQuad(min) && area.IsPointInsideQuad(max); }
    bool Overlaps(const JX_Quad& area) const {
        return max.x >= area.leftBound && min.x <= area.rightBound && max.y >= area.bottomBound &&
               min.y <= area.topBound;
    }
};

/// A quad of paint on its way into a mesh.
struct JX_PaintQuad {
    TerrainColor color = TerrainColor::White;
    PaintRect rect;
    PaintRect uv{{0, 0}, {1, 1}};
    bool doRecentVertexAnimation = false;  // starts larger and shrinks to its size
    bool newPack = true;                   // the quads of one pack are removed together
    Ref<Object> target;                    // where it flies, if it shows paint being taken away
};
