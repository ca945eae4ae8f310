#include "terrain/paint/brush_stamp.h"

#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics_manager.h"

namespace {

/// The side of a body that would touch ground which faces this way.
Direction TouchingSide(glm::ivec2 outward) {
    if (std::abs(outward.x) > std::abs(outward.y)) return outward.x < 0 ? Direction::Right : Direction::Left;
    return outward.y < 0 ? Direction::Roof : Direction::Floor;
}

/// One pass over the cells of a stamp, row by row.
class StampScan {
public:
    StampScan(const JX_Terrain& terrain, const StampArea& area, const BrushStamp& stamp, JX_TerrainPainter& painter)
        : reader(*terrain.GetTerrainReader()),
          cellSize(terrain.terrainPixelToWorldFactor),
          area(area),
          stamp(stamp),
          painter(painter),
          cells(area.cells.Intersection(reader.Bounds())) {}

    StampResult ColorCells() {
        for (int y = cells.min.y; y <= cells.max.y; ++y) {
            for (int x = cells.min.x; x <= cells.max.x; ++x) ColorCell({x, y});
        }
        return result;
    }

    bool FoundOtherColor() const { return foundOtherColor; }

    /// Unbroken rows merge into one quad; a broken row takes one for each run of paintable cells.
    void QueueQuads() {
        const PaintRect dab = brushes.CalculateTextureCoords();
        int blockStart = cells.min.y;
        for (int y = cells.min.y; y <= cells.max.y; ++y) {
            if (EndOfRun(cells.min.x, y) > cells.max.x) continue;
            // Every quad covers its cells whole, so a run at the stamp's edge reaches the edge, as the merged rows
            // do. One that stopped a cell short would leave that cell's paint unseen.
            for (int x = cells.min.x; x <= cells.max.x; ++x) {
                const int end = EndOfRun(x, y);
                QueueQuad({{x, y}, {end - 1, y}}, dab);
                x = end;
            }
            QueueQuad({{cells.min.x, blockStart}, {cells.max.x, y - 1}}, dab);
            blockStart = y + 1;
        }
        QueueQuad({{cells.min.x, blockStart}, cells.max}, dab);
    }

private:
    void ColorCell(glm::ivec2 at) {
        const TerrainCell cell = reader.GetTerrainSettings(at.x, at.y);
        if (cell.Color() == TerrainColor::NonTraspasableNonPaintable) result.touchedMagenta = true;
        if (!cell.IsPhysicsPaintable()) return;
        const bool isOtherColor = cell.Color() != stamp.color;
        foundOtherColor = foundOtherColor || isOtherColor;

        const Vec2 place = PlaceInStamp(at);
        if (!brushes.GetAlphaMaskValue(place.x, place.y)) return;
        result.touchedPaintable = true;
        if (!isOtherColor) return;

        reader.SetTerrainColor(at.x, at.y, stamp.color);
        result.changed += cell.HasPhysicsEffect();
        if (cell.IsBorderOrTerrainEnd() && brushes.paintBordersGraphicsActivated) {
            painter.PaintBorder(stamp.color, stamp.doRecentVertexAnimation, ToWorld({at, at}),
                                TouchingSide(reader.OutwardDirection(at.x, at.y)));
        }
    }

    /// The first column from x on that takes no paint.
    int EndOfRun(int x, int y) const {
        while (x <= cells.max.x && reader.GetTerrainSettings(x, y).IsPhysicsPaintable()) ++x;
        return x;
    }

    void QueueQuad(const CellRect& part, const PaintRect& dab) {
        if (part.max.x < part.min.x || part.max.y < part.min.y) return;
        const bool isWhole = part.min == area.cells.min && part.max == area.cells.max;
        if (!isWhole && !brushes.paintBordersGraphicsActivated) return;
        // Only a whole dab may swell: part of one would spread over the air beside it.
        painter.PaintQuad(stamp.color, isWhole && stamp.doRecentVertexAnimation, ToWorld(part),
                          dab.Part(PlaceInStamp(part.min), glm::min(PlaceInStamp(part.max + 1), 1.0f)));
    }

    Vec2 PlaceInStamp(glm::ivec2 cell) const { return Vec2(cell - area.cells.min) / Vec2(area.pixelSize); }

    PaintRect ToWorld(const CellRect& part) const {
        return {area.world.min + cellSize * Vec2(part.min - area.cells.min),
                area.world.min + cellSize * Vec2(part.max + 1 - area.cells.min)};
    }

    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    TerrainTextureReader& reader;
    Vec2 cellSize;
    const StampArea& area;
    const BrushStamp& stamp;
    JX_TerrainPainter& painter;
    CellRect cells;  // those inside the piece
    StampResult result;
    bool foundOtherColor = false;
};

}  // namespace

StampArea::StampArea(const JX_Terrain& terrain, glm::ivec2 center, Vec2 brushSize)
    : pixelSize(glm::max(terrain.worldToTerrainPixelFactor * brushSize, 1.0f)),
      cells(CellRect::Around(center, pixelSize / 2)),
      world(PaintRect::Around({terrain.CalculateTerrainX(center.x + 1), terrain.CalculateTerrainH(center.y + 1)},
                              terrain.terrainPixelToWorldFactor * Vec2(pixelSize))) {}

StampResult StampColor(const JX_Terrain& terrain, const StampArea& area, const BrushStamp& stamp,
                       JX_TerrainPainter& painter) {
    if (stamp.color != TerrainColor::Yellow)
        JX_PhysicsManager::Instance->CheckIfElectricityPathHasBeenCut(area.world.ToQuad());

    StampScan scan(terrain, area, stamp, painter);
    const StampResult result = scan.ColorCells();
    if (scan.FoundOtherColor()) {
        scan.QueueQuads();
        if (stamp.usePainting) JX_BrushManager::Instance->UsePainting(painter.GetNumberOfPaintedQuads());
        painter.ApplyChanges();
    }
    return result;
}
