/*
 * Keeps a mesh of quads and, beside it, a record of each quad's place and state. AddQuad appends
 * to both, so one index names the same quad in `quads` and `geometry`. Quads are not erased singly
 * but hidden until ClearGeometry empties everything, which keeps the indices in `growing` and
 * `flying` valid. UpdatePaintings works through those two lists, while removal goes by packs, runs
 * of quads that begin at a startsPack mark. OnLateUpdate then sends the changes to the mesh.
 */
#include "terrain/paint/paint.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/logic/logic.h"
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_manager.h"

namespace {

constexpr float kParticleLift = 0.05f;  // toward the camera

/// The middle of the left edge, which stands for a quad in tests by distance and in effects.
Vec2 EdgePoint(const PaintRect& rect) {
    return {rect.min.x, rect.Center().y};
}

bool IsWithin(const PaintRect& rect, Vec3 center, float radius) {
    // The quad is taken to lie at depth 0, so the centre's own z counts: 4 away in the plane and 3
    // in depth makes 5.
    return glm::distance(center, Vec3(EdgePoint(rect), 0)) < radius;
}

/// Quads are drawn up to a cell above and to the right of the cells that they stand for.
CellRect CellsUnder(const PaintRect& rect, const JX_Terrain& terrain) {
    const Vec2 shift = terrain.terrainPixelToWorldFactor / 4.0f;
    // The upper corner moves back three times as far as the lower one. With a factor of 4 on an
    // axis, a quad from 10 to 22 is looked up from 9 to 19.
    return {terrain.ToPixel(rect.min - shift), terrain.ToPixel(rect.max - 3.0f * shift)};
}

bool HasColorAtCenter(const PaintRect& rect, TerrainColor color, const JX_Terrain& terrain) {
    const glm::ivec2 center = terrain.ToPixel(rect.Center());
    // Tests the four cells around the centre, of which one match is enough. For a centre cell of
    // (10, 7) these are columns 9 and 10 in rows 6 and 7.
    for (int y = center.y - 1; y <= center.y; ++y) {
        for (int x = center.x - 1; x <= center.x; ++x) {
            if (terrain.GetColor(x, y) == color) return true;
        }
    }
    return false;
}

/// Eases out, and ends at once when a step would be too small to see.
float Shrink(float extra, float fraction, float minStep) {
    const float step = extra * fraction;
    // With a fraction of 0.1 and a least step of 0.5, 10 becomes 9, but 4 would lose only 0.4 and
    // so drops to 0. A fraction above 1, after a long frame, also gives 0 and not a negative size.
    return step < minStep || step > extra ? 0 : extra - step;
}

}  // namespace

Ref<JX_Paint> JX_Paint::Create(const engine::Template& paintTemplate) {
    const Ref<JX_Paint> paint = engine::Instantiate(paintTemplate, {})->GetComponent<JX_Paint>();
    paint->GetComponent<engine::MeshRenderer>()->SetMesh(paint->geometry.GetMesh());
    return paint;
}

void JX_Paint::Initialize(TerrainColor paintColor, float removingDistanceRadium) {
    color = paintColor;
    removingDistance = removingDistanceRadium;
}

void JX_Paint::SetMaterial(std::shared_ptr<engine::Material> material) {
    GetComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

void JX_Paint::SetVisible(bool visible) {
    GetComponent<engine::MeshRenderer>()->SetEnabled(visible);
}

void JX_Paint::SetLayer(bool isFlying) {
    static const engine::Layer kPaintings{"Paintings"};
    Owner().SetLayer(isFlying ? engine::Layer{} : kPaintings);
}

float JX_Paint::GetDecreaseSpeed() const {
    return JX_BrushManager::Instance->recentAddedDecreaseSpeed;
}

// The bounds may stay as they are: AddQuad starts them anew when there are no quads, and
// QuadOverlapsBounds tests for that first.
void JX_Paint::ClearGeometry() {
    geometry.Clear();
    quads.clear();
    growing.clear();
    flying.clear();
    removedCount = 0;
}

void JX_Paint::AddQuad(const JX_PaintQuad& quad, float z) {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    const std::size_t index = quads.size();
    const Vec2 swelling{brushes.recentAddedExtraSizeFactorX, brushes.recentAddedExtraSizeFactorY};
    // This is the growth on each side. A width of 8 with a factor of 0.5 gives 2, so the quad is
    // first drawn 12 wide.
    const Vec2 extraSize = quad.doRecentVertexAnimation ? quad.rect.Size() * 0.5f * swelling : Vec2();
    const bool flies = static_cast<bool>(quad.target);

    // The bounds only grow until the mesh is cleared. They may take in quads already removed, so
    // an overlap is a first rough test and no proof of paint.
    bounds =
        quads.empty() ? quad.rect : PaintRect{glm::min(bounds.min, quad.rect.min), glm::max(bounds.max, quad.rect.max)};
    quads.push_back({quad.rect, z, flies ? QuadState::Flying : QuadState::Laid, quad.newPack});
    geometry.AddQuad(quad.rect.Grown(extraSize), quad.uv, z);
    SetLayer(flies);

    if (flies) {
        flying.push_back({index, quad.target});
    } else if (quad.doRecentVertexAnimation) {
        // UpdateRecentVertex subtracts the extra shrink again when it draws. With a swelling of 2
        // and an extra shrink of 1, the stored 3 is drawn as 2 at the start, and the final 0 as
        // -1, inside the quad's own size.
        growing.push_back({index, extraSize + GetExtraShrink()});
    }
}

void JX_Paint::UpdatePaintings(float speed) {
    if (growing.empty() && flying.empty()) return;
    UpdateRecentVertex();
    UpdateRemovePaintings(speed);
    // Clearing has to wait until both lists have been walked, since it empties them and the quads
    // that they point to.
    ClearIfAllRemoved();
}

void JX_Paint::UpdateRecentVertex() {
    const float fraction = GetDecreaseSpeed() * engine::DeltaTime();
    const float minStep = JX_BrushManager::Instance->minRecentPaintedIncr;
    const Vec2 extraShrink = GetExtraShrink();
    const auto isOver = [this](const Growth& growth) {
        return growth.extraSize == Vec2() || !quads[growth.quad].IsLaid();
    };

    for (Growth& growth : growing) {
        // A quad may have been removed while it was still shrinking. It must not be redrawn, and
        // the erase below drops it from the list.
        if (!quads[growth.quad].IsLaid()) continue;
        growth.extraSize = {Shrink(growth.extraSize.x, fraction, minStep),
                            Shrink(growth.extraSize.y, fraction, minStep)};
        geometry.SetRect(growth.quad, quads[growth.quad].rect.Grown(growth.extraSize - extraShrink));
        if (isOver(growth)) OnRecentVertexFinished(growth.quad);
    }
    std::erase_if(growing, isOver);
}

void JX_Paint::UpdateRemovePaintings(float speed) {
    const float step = speed * engine::DeltaTime();
    for (const Flight& flight : flying) {
        // Stays true when the target no longer exists, so such a quad is hidden at once.
        bool arrived = true;
        if (flight.target) {
            for (Vec3& corner : geometry.EditCorners(flight.quad)) {
                if (!FlyToward(corner, flight.target->Position(), step)) arrived = false;
            }
        }
        if (arrived) HideQuad(flight.quad);
    }
    std::erase_if(flying, [this](const Flight& flight) { return quads[flight.quad].state == QuadState::Removed; });
}

/// Each corner flies by itself, so a quad stretches toward its target and is swallowed corner by corner.
bool JX_Paint::FlyToward(Vec3& vertex, Vec2 target, float step) const {
    const float removedZ = JX_BrushManager::Instance->removedBrushZ;
    // A corner's depth doubles as its mark of arrival, so a corner that is done stays where it is
    // while the others catch up.
    if (vertex.z == removedZ) return true;
    const Vec2 way = target - Vec2(vertex);
    const float distance = glm::length(way);
    vertex += Vec3(engine::Normalized(way) * std::min(step, distance), 0);
    // Measured after the step. With a step of 5 and a removing distance of 3, a corner 12 away
    // stops at 7 and flies on; the next step would leave 2, so it is done.
    if (distance - step <= removingDistance) vertex.z = removedZ;
    return vertex.z == removedZ;
}

void JX_Paint::HideQuad(std::size_t quad) {
    quads[quad].state = QuadState::Removed;
    geometry.SetDepth(quad, JX_BrushManager::Instance->removedBrushZ);
    ++removedCount;
}

void JX_Paint::ClearIfAllRemoved() {
    if (removedCount == quads.size()) ClearGeometry();
}

int JX_Paint::RemovePack(std::size_t quad) {
    // Walks back to the pack's start, then hides up to the next start or the end. If quads 0 and 3
    // start packs, passing 2 hides 0, 1 and 2 and returns 3.
    std::size_t first = quad;
    while (first > 0 && !quads[first].startsPack) --first;
    std::size_t end = first;
    do {
        HideQuad(end++);
    } while (end < quads.size() && !quads[end].startsPack);
    return static_cast<int>(end - first);
}

int JX_Paint::RemoveGeometryInsideQuad(const PaintRemoval& removal) {
    return RemoveGeometry(removal, true);
}

int JX_Paint::RemoveGeometryOutsideQuad(const PaintRemoval& removal) {
    return RemoveGeometry(removal, false);
}

int JX_Paint::RemoveGeometry(const PaintRemoval& removal, bool inside) {
    JX_BrushManager& brushes = *JX_BrushManager::Instance;
    int removed = 0;
    int particles = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (!quads[i].IsLaid()) continue;
        const PaintRect rect = quads[i].rect;
        // A radius of zero or more selects the test by distance, and a negative one the test by
        // rectangle.
        const bool isInside = removal.radius >= 0 ? IsWithin(rect, removal.area.GetCenterPosition(), removal.radius)
                                                  : rect.IsInside(removal.area);
        if (isInside != inside) continue;

        // One matching quad takes its whole pack along. The pack's other quads are then no longer
        // laid and are skipped, so the effects below come once per pack, at the quad that matched
        // first.
        removed += RemovePack(i);
        if (removal.flyToColorBar) brushes.AddRemovingQuad(EdgePoint(rect), color);
        if (!removal.logic) continue;
        removal.logic->AddRemovingQuad(EdgePoint(rect), color);
        // The limit holds only for removal inside the area; outside it, the count is not even
        // kept.
        if (removal.createParticles && (!inside || particles++ < brushes.maxParticlesCreatedWhenRemovingQuad)) {
            const float z = inside ? brushes.removingPaintingsZ : quads[i].z;
            brushes.CreatePaintParticle({EdgePoint(rect), z - kParticleLift}, TerrainColor::Black);
        }
    }
    // Cleared only after the loop, which still walks the quads by index.
    if (removed > 0) ClearIfAllRemoved();
    return removed;
}

int JX_Paint::CheckIfHasPaintOnCenterAndRemoveIfNot(const JX_Terrain& terrain, const JX_Quad& area) {
    int removed = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        if (quad.IsLaid() && quad.rect.IsInside(area) && !HasColorAtCenter(quad.rect, color, terrain))
            removed += RemovePack(i);
    }
    if (removed > 0) ClearIfAllRemoved();
    return removed;
}

void JX_Paint::Repaint(const JX_Terrain& terrain, const JX_Quad& area) const {
    // An area's outermost cells were restored too, and quads are drawn a little off their cells.
    const Vec2 margin = terrain.terrainPixelToWorldFactor;
    const JX_Quad& region = area.IsInitialized() ? area : terrain.quad;
    // Wider by two margins on each side: a width of 100 with a margin of 2 becomes 108. This only
    // widens the choice of quads, as the cells written are still cut to the region.
    const JX_Quad reach{region.GetCenterPosition(), region.width + 4 * margin.x, region.height + 4 * margin.y};
    if (!terrain.GetTerrainReader() || !QuadOverlapsBounds(reach)) return;

    const CellRect cells = terrain.ToCells(region);
    for (const Quad& quad : quads) {
        if (quad.IsLaid() && quad.rect.Overlaps(reach)) {
            terrain.GetTerrainReader()->SetTerrainColorIfPhysicsPaintable(
                CellsUnder(quad.rect, terrain).Intersection(cells), color);
        }
    }
}

bool JX_Paint::HasPaintingInsideRadium(Vec3 center, float radius) const {
    return std::ranges::any_of(quads,
                               [&](const Quad& quad) { return quad.IsLaid() && IsWithin(quad.rect, center, radius); });
}
