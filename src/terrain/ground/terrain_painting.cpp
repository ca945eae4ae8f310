/*
 * Puts paint on a piece and takes it off, keeping the colours in its cells in step with the quads
 * held by its painter. A stroke becomes a line of stamps, each of which colours or erases cells
 * and may spill onto neighbouring pieces. Erasing wipes whole rectangles of cells, so the paint
 * that remains is written back afterwards from the quads and the auto-paints. Erased areas gather
 * in totalRemovePaintQuad until FinishStamps repairs them together, so a run of stamps has to end
 * with that call.
 */
#include "framework/world/game_world_manager.h"
#include "hud/controls/hud_terrain_painter.h"
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/brush_stamp.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics_manager.h"

namespace {

/// Visits the pixels of a line in order, both ends included, by Bresenham's algorithm.
void WalkLine(glm::ivec2 pixel, glm::ivec2 end, auto&& visit) {
    const glm::ivec2 span = glm::abs(end - pixel);
    const glm::ivec2 step = glm::sign(end - pixel);
    int error = span.x - span.y;
    // The first pixel is visited before the test, so a line whose ends coincide still gets one
    // visit. From (0,0) to (4,2) the walk goes through (1,0), (2,1) and (3,1).
    for (visit(pixel); pixel != end; visit(pixel)) {
        const int doubled = 2 * error;
        if (doubled > -span.y) {
            error -= span.y;
            pixel.x += step.x;
        }
        if (doubled < span.x) {
            error += span.x;
            pixel.y += step.y;
        }
    }
}

void ApplyBrushMargin(PaintRemoval& removal) {
    if (!removal.brushSizeMargin) return;
    const Vec2 brush = JX_BrushManager::Instance->GetBrushSize();
    // The centre stays in place, so the area grows by half a brush on each side.
    removal.area = {removal.area.GetCenterPosition(), removal.area.width + brush.x, removal.area.height + brush.y};
}

}  // namespace

bool JX_Terrain::PaintTouch(glm::ivec2 pixel, bool newLine, bool touchedPaintableLastTime,
                            TerrainColor& paintSpriteColor, TerrainColor lastSpriteColor) {
    // lastPixel is left alone here, so small movements add up and the next line starts where the
    // last one ended.
    if (!IsWorthPainting(pixel)) {
        if (!newLine) paintSpriteColor = lastSpriteColor;
        return touchedPaintableLastTime;
    }

    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    const float distance = glm::length(Vec2(pixel - lastPixel) * terrainPixelToWorldFactor);
    // A jump longer than the limit, measured in world units, is not bridged: the line shrinks to
    // the new pixel alone.
    const bool joins = !newLine && distance <= brushes.maxBrushDistancePerFrame;
    const StampResult line = PaintLine(joins ? lastPixel : pixel, pixel, paintSpriteColor);

    if (line.touchedPaintable) lastPaintablePixel = pixel;
    lastPixel = pixel;
    // The answer stays true for as long as the caller passes the previous one back in, even over
    // cells that take no paint.
    return line.touchedPaintable || touchedPaintableLastTime;
}

/// A finger that rests paints nothing more, unless it has just come down or a background creature is feeding on it.
bool JX_Terrain::IsWorthPainting(glm::ivec2 pixel) const {
    if (!IsReaded()) return false;
    if (JX_GameWorldManager::Instance->HasActivatedBackGorundsLastFrame() ||
        JX_HudTerrainPainter::Instance->isElementPressDown()) {
        return true;
    }
    // The distance is the larger of the two axes, taken from the last pixel that touched paintable
    // cells. Over unpaintable ground that pixel stays behind, so the comparison with lastPixel is
    // what stops a resting finger there.
    const Vec2 moved = glm::abs(pixel - lastPaintablePixel);
    return pixel != lastPixel && std::max(moved.x, moved.y) > JX_BrushManager::Instance->minPaintDisplacement;
}

StampResult JX_Terrain::PaintLine(glm::ivec2 from, glm::ivec2 to, TerrainColor& paintSpriteColor) {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    const BrushStamp stamp{
        .color = brushes.GetSelectedBrushTerrainColor(), .doRecentVertexAnimation = true, .usePainting = true};
    // Scales the spacing to the piece's resolution: a piece half as wide as the largest texture
    // gets stamps half as many pixels apart. The lower bound of 1 keeps the modulo below from
    // dividing by zero.
    const float detail =
        static_cast<float>(size.x) / static_cast<float>(JX_PhysicsManager::Instance->maxTerrainTextureSize);
    const int spacing =
        std::max(static_cast<int>(brushes.brushSeparationFactor * brushes.GetBrushSize().x * detail), 1);

    StampResult line;
    int walked = 0;
    WalkLine(from, to, [&](glm::ivec2 pixel) {
        // With a spacing of 4, a line of 10 steps is stamped at 0, 4 and 8. Its end may be missed,
        // but a joined next line starts there and stamps it.
        if (walked++ % spacing != 0) return;
        const StampResult result = Stamp(pixel, stamp, paintSpriteColor);
        line.changed += result.changed;
        line.touchedPaintable = line.touchedPaintable || result.touchedPaintable;
    });
    FinishStamps(stamp, line.changed);
    return line;
}

StampResult JX_Terrain::PaintBrush(glm::ivec2 pixel, const BrushStamp& stamp, TerrainColor& paintSpriteColor) {
    if (!IsReaded()) return {};
    const StampResult result = Stamp(pixel, stamp, paintSpriteColor);
    FinishStamps(stamp, result.changed);
    return result;
}

StampResult JX_Terrain::Stamp(glm::ivec2 pixel, const BrushStamp& stamp, TerrainColor& paintSpriteColor) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    JX_BrushManager& brushes = *JX_BrushManager::Instance;
    const TerrainColor selectedColor = brushes.GetSelectedBrushTerrainColor();
    // The stamp's own colour decides between erasing and painting, while the selected brush colour
    // goes to the world's check and to the particles. The two can differ when the stamp comes from
    // elsewhere than the player's stroke.
    const bool erases = stamp.color == TerrainColor::Black;
    const StampArea area(*this, pixel, erases ? brushes.GetEraserSize() : brushes.GetBrushSize());

    if (!world.CheckPaintingStuff(selectedColor, area.world.ToQuad(), static_cast<bool>(stamp.autoPaintToUseInstead),
                                  paintSpriteColor, stamp.ignoreBackgorunds)) {
        return {};
    }

    JX_TerrainPainter& painter = *(stamp.autoPaintToUseInstead ? stamp.autoPaintToUseInstead : terrainPainter);
    const StampResult result = erases ? Erase(area, stamp, painter) : StampColor(*this, area, stamp, painter);
    if (result.changed > 0 && !erases) {
        // The removal methods return at once until this is set, so an eraser stamp has no need to
        // set it.
        hasBeenPainted = true;
        JX_PhysicsManager::Instance->ActivateRefreshYellow();
    }
    // Ground that begins at the seam takes the dab even when there is none on this side of it.
    if (!stamp.isBetweenTerrainPaint) {
        Spill(pixel, area.cells, erases ? 1 : brushes.paintBetweenTerrainsMargin, stamp, paintSpriteColor);
    }

    // The eraser keeps the colour that an auto-paint zone has given its particles.
    if (result.touchedPaintable && (selectedColor != TerrainColor::Black || paintSpriteColor == TerrainColor::Black)) {
        paintSpriteColor = selectedColor;
    } else if (result.touchedMagenta) {
        paintSpriteColor = world.GetHasPaintedOnMagentaSpriteColor();
        brushes.SetHasPaintedOnMagenta(true);
    }
    return result;
}

StampResult JX_Terrain::Erase(const StampArea& area, const BrushStamp& stamp, JX_TerrainPainter& painter) {
    const JX_Quad erased =
        PaintRect{area.world.min - terrainPixelToWorldFactor, area.world.max - terrainPixelToWorldFactor}.ToQuad();
    if (!totalRemovePaintQuad.IsInitialized()) totalRemovePaintQuad = erased;
    totalRemovePaintQuad.AddQuadToTotalArea(erased);

    const int changed = RestoreCells(area.cells);
    const int removed = painter.RemovePaints({.area = erased, .flyToColorBar = true});
    if (stamp.usePainting) JX_BrushManager::Instance->ReloadPainting(removed);
    // Erasing counts as touching paintable cells even when no cell changed.
    return {.changed = changed, .touchedPaintable = true};
}

/// Repeats a stamp on the edge of each neighbour that lies within `reach` pixels of its centre.
void JX_Terrain::Spill(glm::ivec2 pixel, const CellRect& cells, int reach, BrushStamp stamp,
                       TerrainColor& paintSpriteColor) {
    // The mark stops the neighbour from spilling back, which would pass the stamp to and fro
    // without end. The neighbour also has to use its own painter, so the replacement is dropped.
    stamp.isBetweenTerrainPaint = true;
    stamp.autoPaintToUseInstead = nullptr;
    const auto spillToward = [&](int dx, int dy) {
        // A landing that is still inside this piece keeps this reader and is ignored. In a piece
        // 100 wide with a reach of 4, column 97 lands on 101 and spills, while column 95 lands on
        // 99 and does not.
        const TerrainPosition landing = CalculateProperTerrainPositions({pixel.x + dx, pixel.y + dy, terrainReader});
        if (landing.reader != terrainReader)
            landing.reader->GetTerrain()->PaintBrush({landing.x, landing.y}, stamp, paintSpriteColor);
    };
    if (cells.min.x < 0) spillToward(-reach, 0);
    if (cells.max.x >= size.x) spillToward(reach, 0);
    if (cells.min.y < 0) spillToward(0, -reach);
    if (cells.max.y >= size.y) spillToward(0, reach);
}

/// Repairs what a run of eraser stamps has torn, once for all of them.
void JX_Terrain::FinishStamps(const BrushStamp& stamp, int changed) {
    if (stamp.color == TerrainColor::Brown && changed > 0) hasPaintedBrown = true;

    // The total is emptied as it is taken, so the next run of stamps starts its own area.
    const JX_Quad erased = std::exchange(totalRemovePaintQuad, JX_Quad::NotInitialized);
    if (!erased.IsInitialized()) return;
    // Wiped cells may have belonged to paint that still stands, so the whole area is written
    // again. If no cell changed, only the marked auto-paints there need it.
    if (changed > 0) {
        RepaintAll(stamp.usePainting, erased);
    } else {
        JX_GameWorldManager::Instance->RepaintMarkedAutoPaints(this, erased);
    }
}

int JX_Terrain::RestoreCells(const CellRect& cells) {
    const int restored = terrainReader->RemovePhysicsColors(cells);
    if (restored > 0) JX_PhysicsManager::Instance->ActivateRefreshYellow();
    return restored;
}

bool JX_Terrain::RemovePaintings(RemovePaintingsMode mode, PaintRemoval removal) {
    // The overlap is tested before the margin is added, so an area that would reach this piece
    // only through its margin is turned down.
    if (!hasBeenPainted || !removal.area.Overlaps(quad)) return false;
    if (removal.onlyColor && !terrainPainter->HasPaintingsOfColor(*removal.onlyColor)) return false;
    ApplyBrushMargin(removal);

    // Every colour goes; the repaint brings back those that are to stay.
    if (RestoresCells(mode)) RestoreCells(ToCells(removal.area));
    int removed = RemovesQuads(mode) ? terrainPainter->RemovePaints(removal) : 0;
    if (removal.usePainting) JX_BrushManager::Instance->ReloadPainting(removed);
    if (Repaints(mode)) removed += RepaintAll(removal.usePainting, removal.area);
    // Counts quads, not cells: a mode that only restores cells returns false.
    return removed > 0;
}

bool JX_Terrain::RemovePaintingsOutside(RemovePaintingsMode mode, PaintRemoval removal) {
    if (!hasBeenPainted) return false;
    ApplyBrushMargin(removal);

    int removed = RemovesQuads(mode) ? terrainPainter->RemovePaintsOutside(removal) : 0;
    if (RestoresCells(mode)) {
        const CellRect kept = ToCells(removal.area);
        const glm::ivec2 last = size - 1;
        // Four full-length strips surround the kept area and overlap at the corners. For a 100 by
        // 50 piece keeping (20,10) to (60,30), they are columns 0 to 20 and 60 to 99, then rows 0
        // to 10 and 30 to 49. They include the kept area's outermost cells, which a repainting
        // mode writes again.
        RestoreCells({{0, 0}, {kept.min.x, last.y}});
        RestoreCells({{kept.max.x, 0}, last});
        RestoreCells({{0, 0}, {last.x, kept.min.y}});
        RestoreCells({{0, kept.max.y}, last});
    }
    if (Repaints(mode)) removed += RepaintAll(removal.usePainting, JX_Quad::NotInitialized);
    return removed > 0;
}

int JX_Terrain::RepaintAll(bool usePaintings, const JX_Quad& area) {
    // The cells must hold the current paint first, since the quads are then judged by the colour
    // they lie on.
    WritePaintIntoCells(area);
    // An unset area goes to the writers as it is, but the two removals get the piece's whole quad
    // in its place.
    const JX_Quad& region = area.IsInitialized() ? area : quad;
    const int removedBorders = terrainPainter->RemoveBorders(*this, region);
    const int removedQuads = terrainPainter->RemoveOverlappedPaints(*this, region);
    if (usePaintings) JX_BrushManager::Instance->ReloadPainting(removedQuads);
    return removedBorders;
}

void JX_Terrain::WritePaintIntoCells(const JX_Quad& area) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    world.RepaintMarkedAutoPaints(this, area);
    terrainPainter->RepaintPaintings(*this, area);
    world.RepaintAutoPaintsOfTerrain(this, area);
}

void JX_Terrain::PrepareTerrainPaintingsMatrix() {
    WritePaintIntoCells(JX_Quad::NotInitialized);
    // A search may have failed for want of this piece.
    if (terrainPainter->HasPaintingsOfColor(TerrainColor::Yellow)) JX_PhysicsManager::Instance->ActivateRefreshYellow();
}

bool JX_Terrain::HasPaintingInsideRadium(Vec3 center, float radium) const {
    return hasBeenPainted && terrainPainter->HasPaintingInsideRadium(center, radium);
}
