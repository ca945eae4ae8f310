/*
 * Carries requests to paint, remove and look for paint to the terrain pieces. Finger strokes go
 * through the stroke object, which remembers the previous touch, while a single dab goes to the
 * one piece under its point. Removals pack their arguments into one PaintRemoval and offer it to
 * each piece in the level that has been read; the member function handed to RemoveFromEach decides
 * whether the inside or the outside of the area is cleared.
 */
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_stamp.h"
#include "terrain/paint/paint_removal.h"
#include "terrain/physics/physics_manager.h"

namespace {

/// Has each terrain that has been read give up paint by `remove`, and tells whether any did.
bool RemoveFromEach(const std::vector<Ref<JX_Terrain>>& terrains,
                    bool (JX_Terrain::*remove)(RemovePaintingsMode, PaintRemoval), RemovePaintingsMode mode,
                    const PaintRemoval& removal) {
    bool removedAny = false;
    for (const Ref<JX_Terrain> piece : terrains) {
        // The removal is called before the flag is touched, so success on one piece does not keep
        // the later pieces from removing theirs.
        if (piece->IsReaded() && ((*piece).*remove)(mode, removal)) removedAny = true;
    }
    return removedAny;
}

}  // namespace

void JX_PhysicsManager::PaintNextTouch(float screenX, float screenY, bool newLine) {
    stroke.PaintNextTouch({screenX, screenY}, newLine);
}

void JX_PhysicsManager::FastAccessChangeColor(TerrainColor color) {
    stroke.FastAccessChangeColor(color);
}

bool JX_PhysicsManager::HasTouchedPaintableLastFrame() const {
    return stroke.HasTouchedPaintableLastFrame();
}

bool JX_PhysicsManager::PaintPoint(Vec3 worldPoint, TerrainColor color, bool doRecentVertexAnimation,
                                   Ref<JX_TerrainPainter> terrainPainter, bool readTerrainPainting,
                                   bool ignoreBackgorunds) {
    Vec2 pixel;
    // A lone dab continues no stroke, so no previous piece is passed to the lookup.
    const Ref<JX_Terrain> piece = CalculateCurrentTerrain(worldPoint, nullptr, pixel);
    // A point on no piece gives false, the same answer as a dab that touched nothing paintable.
    if (!piece) return false;
    // Ground that took a colour while it was being read would be read as air.
    if (readTerrainPainting) piece->ForceLoadEntireTerrain();

    const BrushStamp stamp{.color = color,
                           .doRecentVertexAnimation = doRecentVertexAnimation,
                           .ignoreBackgorunds = ignoreBackgorunds,
                           .autoPaintToUseInstead = terrainPainter};
    // This starts as the dab's own colour and is not read after the call, since a lone dab has no
    // next touch to hand it to.
    TerrainColor spriteColor = color;
    return piece->PaintBrush(pixel, stamp, spriteColor).touchedPaintable;
}

bool JX_PhysicsManager::RemovePaintingsInsideQuad(RemovePaintingsMode mode, const JX_Quad& removeQuad, bool usePainting,
                                                  bool brushSizeMargin, float radiumToUseInsteadQuad,
                                                  Ref<JX_Logic> logicToRemovePaints,
                                                  bool createParticleWhenRemovingQuad, bool removeOnlyOneColor,
                                                  TerrainColor colorToRemove) {
    // colorToRemove counts only if removeOnlyOneColor is set; otherwise onlyColor stays empty and
    // no ink is spared for its colour. The radius goes through unchanged, and a negative one means
    // that the rectangle itself is the test.
    const PaintRemoval removal{.area = removeQuad,
                               .radius = radiumToUseInsteadQuad,
                               .onlyColor = removeOnlyOneColor ? std::optional(colorToRemove) : std::nullopt,
                               .brushSizeMargin = brushSizeMargin,
                               .usePainting = usePainting,
                               .logic = logicToRemovePaints,
                               .createParticles = createParticleWhenRemovingQuad};
    return RemoveFromEach(levelTerrains, &JX_Terrain::RemovePaintings, mode, removal);
}

bool JX_PhysicsManager::RemovePaintingsOutsideQuad(RemovePaintingsMode mode, const JX_Quad& removeQuad,
                                                   bool usePainting, bool brushSizeMargin, float radiumToUseInsteadQuad,
                                                   Ref<JX_Logic> logicToRemovePaints,
                                                   bool createParticleWhenRemovingQuad) {
    // No colour filter is set here, so paint of any ink outside the area can go.
    const PaintRemoval removal{.area = removeQuad,
                               .radius = radiumToUseInsteadQuad,
                               .brushSizeMargin = brushSizeMargin,
                               .usePainting = usePainting,
                               .logic = logicToRemovePaints,
                               .createParticles = createParticleWhenRemovingQuad};
    return RemoveFromEach(levelTerrains, &JX_Terrain::RemovePaintingsOutside, mode, removal);
}

// Stops at the first piece that reports paint. A piece that has not been read is skipped and so
// counts as having none.
bool JX_PhysicsManager::HasPaintingInsideRadium(Vec3 center, float radium) const {
    return std::ranges::any_of(levelTerrains, [&](Ref<JX_Terrain> piece) {
        return piece->IsReaded() && piece->HasPaintingInsideRadium(center, radium);
    });
}
