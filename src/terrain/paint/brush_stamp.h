#pragma once

#include "engine/engine.h"
#include "terrain/ground/cell_rect.h"
#include "terrain/paint/paint_quad.h"

class JX_Terrain;
class JX_TerrainPainter;

/// What one press of a brush is to do. Black erases.
struct BrushStamp {
    TerrainColor color = TerrainColor::Black;
    bool doRecentVertexAnimation = false;
    bool usePainting = false;  // draws on the player's supply, or refunds it
    bool ignoreBackgorunds = false;
    bool isBetweenTerrainPaint = false;            // has spilled over from a neighbour, and goes no further
    Ref<JX_TerrainPainter> autoPaintToUseInstead;  // in place of the piece's own painter
};

struct StampResult {
    int changed = 0;  // cells; cyan air does not count when it is coloured
    bool touchedPaintable = false;
    bool touchedMagenta = false;
};

/// Where a stamp of a given size falls on a piece.
struct StampArea {
    StampArea(const JX_Terrain& terrain, glm::ivec2 center, Vec2 brushSize);

    glm::ivec2 pixelSize;
    CellRect cells;  // may reach beyond the piece
    PaintRect world;
};

/// Colours the piece's cells under a stamp, and shows that with as few quads as the ground's outline allows. A stamp
/// that would only repeat what is there adds none, and is free.
StampResult StampColor(const JX_Terrain& terrain, const StampArea& area, const BrushStamp& stamp,
                       JX_TerrainPainter& painter);
