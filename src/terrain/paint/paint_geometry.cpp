#include "terrain/paint/paint_geometry.h"

#include "engine/graphics/mesh.h"

namespace {

constexpr std::size_t kCorners = 4;
constexpr std::array kQuadTriangles{1, 3, 2, 3, 1, 0};

}  // namespace

JX_PaintGeometry::JX_PaintGeometry() : mesh(std::make_shared<engine::Mesh>()) {}

void JX_PaintGeometry::Clear() {
    vertices.clear();
    uvs.clear();
    triangles.clear();
    hasChangedVertices = hasChangedTriangles = true;
}

void JX_PaintGeometry::AddQuad(const PaintRect& rect, const PaintRect& uv, float z) {
    for (const int corner : kQuadTriangles) triangles.push_back(static_cast<int>(vertices.size()) + corner);
    for (const Vec2& corner : rect.Corners()) vertices.emplace_back(corner, z);
    for (const Vec2& corner : uv.Corners()) uvs.push_back(corner);
    hasChangedVertices = hasChangedTriangles = true;
}

std::span<Vec3> JX_PaintGeometry::EditCorners(std::size_t quad) {
    hasChangedVertices = true;
    return std::span(vertices).subspan(quad * kCorners, kCorners);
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
    if (std::exchange(hasChangedVertices, false)) mesh->SetVertices(vertices);
    if (std::exchange(hasChangedTriangles, false)) {
        mesh->SetUvs(uvs);
        mesh->SetTriangles(triangles);
    }
}
