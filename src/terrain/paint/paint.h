#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "terrain/paint/paint_geometry.h"
#include "terrain/paint/paint_quad.h"
#include "terrain/paint/paint_removal.h"

namespace engine {
class Material;
}
class JX_Terrain;

/// One mesh of paint of one colour. Removed quads are only hidden, until none is left and the mesh is cleared.
class JX_Paint : public engine::Component {
public:
    /// An empty mesh at the origin, from a template with a paint and a mesh renderer.
    static Ref<JX_Paint> Create(const engine::Template& paintTemplate);

    void Initialize(TerrainColor paintColor, float removingDistanceRadium);

    void OnLateUpdate() override { geometry.UpdateMesh(); }

    void SetMaterial(std::shared_ptr<engine::Material> material);
    void SetVisible(bool visible);
    void ClearGeometry();
    void AddQuad(const JX_PaintQuad& quad, float z);
    /// Shrinks fresh quads, and moves flying ones at the given speed.
    void UpdatePaintings(float speed);

    TerrainColor GetColor() const { return color; }
    bool IsEmpty() const { return quads.empty(); }
    /// Whether a new pack may be added.
    bool HasRoom(int maxQuads) const { return removedCount == 0 && std::ssize(quads) < maxQuads; }
    bool QuadOverlapsBounds(const JX_Quad& area) const { return !IsEmpty() && bounds.Overlaps(area); }
    bool HasPaintingInsideRadium(Vec3 center, float radius) const;

    // These three remove whole packs, and return the number of quads.
    int RemoveGeometryInsideQuad(const PaintRemoval& removal);
    int RemoveGeometryOutsideQuad(const PaintRemoval& removal);
    /// Removes the quads within the area whose centre does not lie on cells of their colour.
    int CheckIfHasPaintOnCenterAndRemoveIfNot(const JX_Terrain& terrain, const JX_Quad& area);

    /// Writes the quads into the piece's cells, but only inside the area when that is set.
    void Repaint(const JX_Terrain& terrain, const JX_Quad& area) const;

protected:
    enum class QuadState : std::uint8_t { Laid, Flying, Removed };

    /// What the game knows of a quad. Tests read this and not the mesh, so that animation has no effect on play.
    struct Quad {
        PaintRect rect;
        float z = 0;
        QuadState state = QuadState::Laid;
        bool startsPack = true;

        bool IsLaid() const { return state == QuadState::Laid; }
    };

    virtual float GetDecreaseSpeed() const;
    /// How far past its own size a fresh quad shrinks, on each side.
    virtual Vec2 GetExtraShrink() const { return {}; }
    virtual void OnRecentVertexFinished(std::size_t /*quad*/) {}
    virtual void SetLayer(bool isFlying);

    std::span<const Quad> Quads() const { return quads; }
    void HideQuad(std::size_t quad);

private:
    struct Growth {
        std::size_t quad;
        Vec2 extraSize;  // still to be lost on each side
    };
    struct Flight {
        std::size_t quad;
        Ref<Object> target;
    };

    void UpdateRecentVertex();
    void UpdateRemovePaintings(float speed);
    bool FlyToward(Vec3& vertex, Vec2 target, float step) const;
    int RemoveGeometry(const PaintRemoval& removal, bool inside);
    int RemovePack(std::size_t quad);
    void ClearIfAllRemoved();

    TerrainColor color = TerrainColor::White;
    float removingDistance = 0;

    JX_PaintGeometry geometry;
    std::vector<Quad> quads;
    std::vector<Growth> growing;
    std::vector<Flight> flying;
    PaintRect bounds;
    std::size_t removedCount = 0;
};
