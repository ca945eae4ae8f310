#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"
#include "terrain/paint/paint_group.h"
#include "terrain/paint/paint_quad.h"
#include "terrain/paint/paint_removal.h"
#include "terrain/physics/direction.h"

class JX_Terrain;

/// The paint that is seen: meshes of dabs, and over them meshes of the rim that follows the ground's outline. Quads
/// are queued first, and then applied together. Its owner calls `UpdatePaintings` every frame.
class JX_TerrainPainter : public engine::Component {
public:
    /// Permanent paint lies behind the player's, and outlasts a checkpoint's wipe.
    void InitializeTerrainPainter(float removeSpeed, float removingDistanceRadium, bool isPermanent = false,
                                  float depthShift = 0, const engine::Template& paintTemplate = {});

    // Queueing. The dabs of one queue form a pack, and are removed together.

    /// One whole dab, centred on the position.
    void PaintQuad(TerrainColor color, bool doRecentVertexAnimation, Vec2 position);
    void PaintQuad(TerrainColor color, bool doRecentVertexAnimation, const PaintRect& rect, const PaintRect& uv);
    /// A piece of rim on a cell that a body would touch with the given side.
    void PaintBorder(TerrainColor color, bool doRecentVertexAnimation, const PaintRect& cell, Direction side);
    /// A dab that flies to the target and vanishes there.
    void PaintRemovingQuad(TerrainColor color, bool doRecentVertexAnimation, Vec2 position, Ref<Object> target);
    int GetNumberOfPaintedQuads() const { return static_cast<int>(quadsToPaint.size()); }
    void ApplyChanges();

    void UpdatePaintings();

    // Removing. These two return the number of quads, and leave the rim to RemoveBorders.

    int RemovePaints(const PaintRemoval& removal);
    int RemovePaintsOutside(const PaintRemoval& removal);
    void DeletePaintings();

    // Making cells and quads agree again after cells were restored. For repainting, an unset area means everywhere.

    void RepaintPaintings(const JX_Terrain& terrain, const JX_Quad& area) const;
    void RepaintBorders(const JX_Terrain& terrain, const JX_Quad& area) const;
    int RemoveBorders(const JX_Terrain& terrain, const JX_Quad& area);
    int RemoveOverlappedPaints(const JX_Terrain& terrain, const JX_Quad& area);

    bool IsEmpty() const;
    bool HasPaintingsOfColor(TerrainColor color) const;
    bool HasPaintingInsideRadium(Vec3 center, float radius) const;
    bool IsPermanentPainting() const { return isPermanentPainting; }

    bool IsVisible() const { return visible; }
    void SetVisible(bool value);
    /// Brightens all of this painter's paint.
    void SetFlashingAmount(float amount);
    /// Does nothing for a colour that is no ink.
    void SetAlpha(TerrainColor color, float alpha);

private:
    /// The dabs, or the rims, of all inks.
    struct Coat {
        template <class Visitor>
        void ForEachPaint(Visitor&& visit) const;
        int RemoveStrayQuads(const JX_Terrain& terrain, const JX_Quad& area) const;

        std::map<TerrainColor, JX_PaintGroup> byInk;
        std::vector<Ref<JX_Paint>> paintsSortedByZ;  // from the back to the front
    };

    void ClearQueues();
    void AddQuadToGroups(const JX_PaintQuad& quad, bool isBorder);
    void AddQuad(Coat& coat, const JX_PaintQuad& quad, float z);
    void RemoveOldColorBordersNearQuad();

    Coat paintGroups;
    Coat paintBorders;
    std::vector<JX_PaintQuad> quadsToPaint;
    std::vector<JX_PaintQuad> bordersToPaint;
    std::vector<JX_PaintQuad> removingQuadsToPaint;
    TerrainColor lastTerrainColor = TerrainColor::White;
    bool visible = true;
    bool isPermanentPainting = false;
    float removePaintingsSpeed = 0;
    float zDisplacement = 0;
};
