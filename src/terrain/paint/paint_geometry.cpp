/*
 * Collects the corners, texture coordinates and triangles of many quads in flat lists, which
 * UpdateMesh copies to the engine's mesh. Each quad owns four corners in a row, so quad 2 has
 * corners 8 to 11, and its index holds until Clear. Edits only set flags, so several between two
 * updates cost one upload.
 */
#include "terrain/paint/paint_geometry.h"

#include "engine/graphics/mesh.h"

namespace {

constexpr std::size_t kCorners = 4;
constexpr std::array kQuadTriangles{1, 3, 2, 3, 1, 0};

}  // namespace

JX_PaintGeometry::JX_PaintGeometry() : mesh(std::make_shared<engine::Mesh>()) {}

void JX_PaintGeometry::Clear() {
    verticesList.clear();
    uvList.clear();
    trianglesList.clear();
    hasChangedVertices = hasChangedTriangles = true;
}

void JX_PaintGeometry::AddQuad(const PaintRect& rect, const PaintRect& uv, float z) {
    // Must come before the corners are added, as the list's size is the new quad's first index.
    // The second quad gets 5, 7, 6, 7, 5, 4.
    for (const int corner : kQuadTriangles) trianglesList.push_back(static_cast<int>(verticesList.size()) + corner);
    for (const Vec2& corner : rect.Corners()) verticesList.emplace_back(corner, z);
    for (const Vec2& corner : uv.Corners()) uvList.push_back(corner);
    hasChangedVertices = hasChangedTriangles = true;
}

std::span<Vec3> JX_PaintGeometry::EditCorners(std::size_t quad) {
    // Marked in advance, since the caller writes through the span afterwards. Adding a quad may
    // move the list and leave an older span dangling.
    hasChangedVertices = true;
    return std::span(verticesList).subspan(quad * kCorners, kCorners);
}

void JX_PaintGeometry::SetRect(std::size_t quad, const PaintRect& rect) {
    const std::span<Vec3> corners = EditCorners(quad);
    std::ranges::transform(rect.Corners(), corners.begin(),
                           [z = corners[0].z](Vec2 corner) { return Vec3(corner, z); });
}

void JX_PaintGeometry::SetDepth(std::size_t quad, float z) {
    for (Vec3& corner : EditCorners(quad)) corner.z = z;
}

void JX_PaintGeometry::UpdateMesh() {
    if (std::exchange(hasChangedVertices, false)) mesh->SetVertices(verticesList);
    if (std::exchange(hasChangedTriangles, false)) {
        mesh->SetUvs(uvList);
        mesh->SetTriangles(trianglesList);
    }
}
