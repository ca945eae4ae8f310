#pragma once

#include <memory>
#include <span>
#include <vector>

#include "terrain/paint/paint_quad.h"

namespace engine {
class Mesh;
}

/// A mesh of separate quads, addressed by quad. Edits reach the screen with the next `UpdateMesh`.
class JX_PaintGeometry {
public:
    JX_PaintGeometry();

    const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh; }

    void Clear();
    void AddQuad(const PaintRect& rect, const PaintRect& uv, float z);
    void SetRect(std::size_t quad, const PaintRect& rect);
    void SetDepth(std::size_t quad, float z);
    /// Lower left, lower right, upper right, upper left.
    std::span<Vec3> EditCorners(std::size_t quad);
    void UpdateMesh();

private:
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<Vec3> verticesList;
    std::vector<Vec2> uvList;
    std::vector<int> trianglesList;
    bool hasChangedVertices = false;
    bool hasChangedTriangles = false;
};
