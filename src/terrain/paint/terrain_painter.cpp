/*
 * Collects dabs, rims and flying dabs in three queues and turns them into mesh quads when
 * ApplyChanges runs. Dabs and rims form separate coats, each with one group per ink and a list of
 * its meshes from back to front. A quad joins its group's current mesh until the colour changes or
 * a new pack finds the mesh full; then another mesh goes to the front of the coat.
 * InitializeTerrainPainter must run before quads are applied, because it creates the groups that
 * they are looked up in. Removal and repainting then walk the mesh lists.
 */
#include "terrain/paint/terrain_painter.h"

#include "engine/graphics/material.h"
#include "terrain/paint/brush.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_manager.h"

namespace {

/// A rim sheet has eight variants across and, from the top, a row for each Direction.
constexpr glm::ivec2 kRimSheetCells{8, 4};

PaintRect RandomRimCell(Direction side) {
    // Rows are counted from the top but v grows upwards, so the row is flipped: a side whose value
    // is 1 gives 4 - 1 - 1 = 2, and v runs from 0.5 to 0.75.
    const Vec2 cell(engine::RandomInt(0, kRimSheetCells.x), kRimSheetCells.y - 1 - static_cast<int>(side));
    return {cell / Vec2(kRimSheetCells), (cell + 1.0f) / Vec2(kRimSheetCells)};
}

// The extra is shared by opposite sides: a width of 10 with an extra of 3 becomes 13, which
// reaches 1.5 further each way.
JX_Quad Grown(const JX_Quad& area, float extra) {
    return {area.GetCenterPosition(), area.width + extra, area.height + extra};
}

}  // namespace

template <class Visitor>
void JX_TerrainPainter::Coat::ForEachPaint(Visitor&& visit) const {
    // By index: a visit may lead to more paint being started, which gets its turn too.
    std::size_t next = 0;
    while (next < paintsSortedByZ.size()) {
        // An entry whose mesh no longer exists reads as null and is passed over.
        if (JX_Paint* paint = paintsSortedByZ[next++].Get()) visit(*paint);
    }
}

void JX_TerrainPainter::InitializeTerrainPainter(float removeSpeed, float removingDistanceRadium, bool isPermanent,
                                                 float depthShift, const engine::Template& paintTemplate) {
    // The old meshes are reached through their groups, so they must be deleted before the groups
    // are replaced.
    DeletePaintings();
    paintGroups = paintBorders = {};
    removePaintingsSpeed = removeSpeed;
    isPermanentPainting = isPermanent;
    zDisplacement = depthShift;
    for (const TerrainColor ink : kInks) {
        const JX_Brush& brush = *JX_BrushManager::Instance->GetBrushFromColor(ink);
        // The first ink is the map's key and the second is the group's own colour. The material is
        // the brush's, shared until the group asks for its own copy.
        paintGroups.byInk.try_emplace(ink, ink, brush.GetMaterial(), paintTemplate, removingDistanceRadium);
        paintBorders.byInk.try_emplace(ink, ink, brush.GetBorderMaterial(), paintTemplate, removingDistanceRadium);
    }
}

void JX_TerrainPainter::PaintQuad(TerrainColor color, bool doRecentVertexAnimation, Vec2 position) {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    PaintQuad(color, doRecentVertexAnimation, PaintRect::Around(position, brushes.GetBrushSize()),
              brushes.CalculateTextureCoords());
}

void JX_TerrainPainter::PaintQuad(TerrainColor color, bool doRecentVertexAnimation, const PaintRect& rect,
                                  const PaintRect& uv) {
    // Only the first dab in an empty queue starts a pack. The later ones skip the check for room
    // in AddQuad, so a full mesh does not split the pack.
    quadsToPaint.push_back({color, rect, uv, doRecentVertexAnimation, quadsToPaint.empty()});
}

void JX_TerrainPainter::PaintBorder(TerrainColor color, bool doRecentVertexAnimation, const PaintRect& cell,
                                    Direction side) {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    const Vec2 jitter{engine::RandomValue() - 0.5f, engine::RandomValue() - 0.5f};
    // Moves the centre to the cell's left edge, a quarter of its height below the middle, before
    // variance and jitter: a cell from (0, 0) to (4, 4) gives (0, 1).
    const Vec2 center = cell.Center() - cell.Size() * Vec2(0.5f, 0.25f) +
                        Vec2(brushes.borderVarianceX, brushes.borderVarianceY) + jitter;
    // newPack keeps its default of true, so each rim piece may move on to another mesh by itself.
    bordersToPaint.push_back({color, PaintRect::Around(center, cell.Size() + brushes.borderScale), RandomRimCell(side),
                              doRecentVertexAnimation});
}

void JX_TerrainPainter::PaintRemovingQuad(TerrainColor color, bool doRecentVertexAnimation, Vec2 position,
                                          Ref<Object> target) {
    // AddQuad looks the group up with `at`, which throws for a missing colour, so a colour without
    // a group is turned away here.
    if (!target || !paintGroups.byInk.contains(color)) return;
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    removingQuadsToPaint.push_back({color, PaintRect::Around(position, brushes.GetBrushSize()),
                                    brushes.CalculateTextureCoords(), doRecentVertexAnimation, true, target});
}

// The order matters: old rims are cleared by reading bordersToPaint, so the queues are emptied
// last. Flying dabs bypass AddQuadToGroups and so neither change the last colour nor advance the
// brush's depth.
void JX_TerrainPainter::ApplyChanges() {
    for (const JX_PaintQuad& quad : quadsToPaint) AddQuadToGroups(quad, false);
    for (const JX_PaintQuad& quad : bordersToPaint) AddQuadToGroups(quad, true);
    RemoveOldColorBordersNearQuad();
    for (const JX_PaintQuad& quad : removingQuadsToPaint)
        AddQuad(paintGroups, quad, JX_BrushManager::Instance->removingPaintingsZ);
    ClearQueues();
}

void JX_TerrainPainter::ClearQueues() {
    quadsToPaint.clear();
    bordersToPaint.clear();
    removingQuadsToPaint.clear();
}

void JX_TerrainPainter::AddQuadToGroups(const JX_PaintQuad& quad, bool isBorder) {
    // Meshes are sorted as wholes, so paint that covers another colour cannot join a mesh from before that colour.
    if (std::exchange(lastTerrainColor, quad.color) != quad.color) {
        // Both coats end their mesh, whichever one this quad is for. Yellow, another ink and
        // yellow again thus give three dab meshes, with the second yellow in front.
        paintGroups.byInk.at(quad.color).EndCurrentPaint();
        paintBorders.byInk.at(quad.color).EndCurrentPaint();
    }

    JX_BrushManager& brushes = *JX_BrushManager::Instance;
    const float permanentShift = isPermanentPainting ? -brushes.permanentPaintingZDisplacement : 0;
    AddQuad(isBorder ? paintBorders : paintGroups, quad,
            brushes.GetCurrentBrushZ(isBorder) + zDisplacement + permanentShift);
    // Dabs and rims advance the same depth, so that it follows the order in which they were
    // painted.
    brushes.IncrBrushZ();
}

void JX_TerrainPainter::AddQuad(Coat& coat, const JX_PaintQuad& quad, float z) {
    JX_PaintGroup& group = coat.byInk.at(quad.color);
    Ref<JX_Paint> paint = group.GetCurrentPaint();
    // Room is asked for only at the start of a pack. A pack that begins in a nearly full mesh may
    // therefore run past maxPaintsPerObject, but it stays together.
    if (!paint || (quad.newPack && !paint->HasRoom(JX_BrushManager::Instance->maxPaintsPerObject))) {
        paint = group.FindEmptySlotOrCreateNewPaint();
        // SetVisible reaches only the meshes listed when it is called, so a mesh that joins later
        // takes the stored state here.
        paint->SetVisible(visible);
        // A reused mesh may still be listed at its former place. Erasing it first moves it to the
        // front and keeps ForEachPaint from visiting it twice.
        std::erase(coat.paintsSortedByZ, paint);
        coat.paintsSortedByZ.push_back(paint);
    }
    paint->AddQuad(quad, z);
}

void JX_TerrainPainter::RemoveOldColorBordersNearQuad() {
    if (bordersToPaint.empty()) return;
    const float reach = JX_BrushManager::Instance->removeBordersExtraQuadSizeFactor;
    // Scales the rim piece about its centre: a size of 4 with a factor of 1.5 clears an area 6
    // wide.
    const auto areaOf = [reach](const JX_PaintQuad& quad) {
        return PaintRect::Around(quad.rect.Center(), quad.rect.Size() * reach).ToQuad();
    };
    // The union of the areas serves as a quick test that spares distant meshes the loop over each
    // queued rim.
    JX_Quad wholeArea = areaOf(bordersToPaint.front());
    for (const JX_PaintQuad& quad : bordersToPaint) wholeArea.AddQuadToTotalArea(areaOf(quad));

    paintBorders.ForEachPaint([&](JX_Paint& paint) {
        if (!paint.QuadOverlapsBounds(wholeArea)) return;
        for (const JX_PaintQuad& quad : bordersToPaint) {
            // Rims of the same colour stay, which also protects the pieces just added from their
            // own clearing.
            if (quad.color != paint.GetColor()) paint.RemoveGeometryInsideQuad({.area = areaOf(quad)});
        }
    });
}

void JX_TerrainPainter::UpdatePaintings() {
    const auto update = [this](JX_Paint& paint) { paint.UpdatePaintings(removePaintingsSpeed); };
    paintGroups.ForEachPaint(update);
    paintBorders.ForEachPaint(update);
}

int JX_TerrainPainter::RemovePaints(const PaintRemoval& removal) {
    int removed = 0;
    paintGroups.ForEachPaint([&](JX_Paint& paint) {
        if (removal.onlyColor && removal.onlyColor != paint.GetColor()) return;
        // A circle may reach beyond the area, so with a positive radius the bounds test is skipped
        // and each mesh decides for itself.
        if (removal.radius > 0 || paint.QuadOverlapsBounds(removal.area))
            removed += paint.RemoveGeometryInsideQuad(removal);
    });
    // No filter counts as yellow, so the electricity path is checked when yellow may have gone and
    // not when another ink was singled out. The check does not depend on the number removed.
    if (removal.onlyColor.value_or(TerrainColor::Yellow) == TerrainColor::Yellow) {
        JX_PhysicsManager::Instance->CheckIfElectricityPathHasBeenCut(removal.area);
    }
    return removed;
}

int JX_TerrainPainter::RemovePaintsOutside(const PaintRemoval& removal) {
    int removed = 0;
    // There is no bounds test, because a mesh that overlaps the area can still have quads outside
    // it.
    paintGroups.ForEachPaint([&](JX_Paint& paint) { removed += paint.RemoveGeometryOutsideQuad(removal); });
    JX_PhysicsManager::Instance->CheckIfElectricityPathHasBeenCutOutside(removal.area);
    return removed;
}

void JX_TerrainPainter::DeletePaintings() {
    for (Coat* coat : {&paintGroups, &paintBorders}) {
        for (auto& [color, group] : coat->byInk) group.DeletePaintings();
        coat->paintsSortedByZ.clear();
    }
    // Quads still waiting are dropped too, or the next ApplyChanges would bring them back.
    ClearQueues();
}

void JX_TerrainPainter::RepaintPaintings(const JX_Terrain& terrain, const JX_Quad& area) const {
    // Goes from back to front, so that the foremost mesh is repainted last.
    paintGroups.ForEachPaint([&](const JX_Paint& paint) { paint.Repaint(terrain, area); });
}

void JX_TerrainPainter::RepaintBorders(const JX_Terrain& terrain, const JX_Quad& area) const {
    paintBorders.ForEachPaint([&](const JX_Paint& paint) { paint.Repaint(terrain, area); });
}

int JX_TerrainPainter::Coat::RemoveStrayQuads(const JX_Terrain& terrain, const JX_Quad& area) const {
    int removed = 0;
    ForEachPaint([&](JX_Paint& paint) {
        if (paint.QuadOverlapsBounds(area)) removed += paint.CheckIfHasPaintOnCenterAndRemoveIfNot(terrain, area);
    });
    return removed;
}

int JX_TerrainPainter::RemoveBorders(const JX_Terrain& terrain, const JX_Quad& area) {
    // The growth is 1.5 times borderScale on each side, because rim quads are larger than their
    // cells and sit off their centres.
    return paintBorders.RemoveStrayQuads(terrain, Grown(area, 3 * JX_BrushManager::Instance->borderScale));
}

int JX_TerrainPainter::RemoveOverlappedPaints(const JX_Terrain& terrain, const JX_Quad& area) {
    return paintGroups.RemoveStrayQuads(terrain, Grown(area, 2 * JX_BrushManager::Instance->borderScale));
}

bool JX_TerrainPainter::IsEmpty() const {
    return std::ranges::none_of(kInks, [this](TerrainColor ink) { return HasPaintingsOfColor(ink); });
}

bool JX_TerrainPainter::HasPaintingsOfColor(TerrainColor color) const {
    // The test with `contains` comes first because `at` throws for a colour that is no ink.
    // Remaining rims alone are enough to count.
    return paintGroups.byInk.contains(color) &&
           !(paintGroups.byInk.at(color).IsEmpty() && paintBorders.byInk.at(color).IsEmpty());
}

bool JX_TerrainPainter::HasPaintingInsideRadium(Vec3 center, float radius) const {
    // Walks the list directly instead of using ForEachPaint, so that it can stop at the first hit;
    // null entries must therefore be checked here.
    return std::ranges::any_of(paintGroups.paintsSortedByZ, [&](Ref<JX_Paint> paint) {
        return paint && paint->HasPaintingInsideRadium(center, radius);
    });
}

void JX_TerrainPainter::SetVisible(bool value) {
    visible = value;
    for (const Coat* coat : {&paintGroups, &paintBorders})
        coat->ForEachPaint([value](JX_Paint& paint) { paint.SetVisible(value); });
}

void JX_TerrainPainter::SetFlashingAmount(float amount) {
    for (Coat* coat : {&paintGroups, &paintBorders}) {
        for (auto& [color, group] : coat->byInk) {
            // The group's own copy keeps the flash off other users of the brush's material. Empty
            // groups are skipped and so are not made to copy it.
            if (!group.IsEmpty()) group.OwnMaterial().SetColor(Color{amount, amount, amount, 0});
        }
    }
}

void JX_TerrainPainter::SetAlpha(TerrainColor color, float alpha) {
    if (!paintGroups.byInk.contains(color)) return;
    // Only the dabs change; the rims of this colour keep their alpha.
    paintGroups.byInk.at(color).OwnMaterial().SetAlpha(alpha, engine::kMultiplyColor);
}
