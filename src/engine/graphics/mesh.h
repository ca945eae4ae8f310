#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/assets.h"
#include "engine/graphics/bounds.h"

namespace engine {

class Decoder;
class Resources;
struct DataNode;

/// Triangles, drawn in the order of their indices and from both sides. Its lists keep their memory when they are set
/// again, so a mesh can be rebuilt every frame without allocating.
class Mesh {
public:
    /// An entry of a file under meshes/, or else a centred quad that shows the picture of that name.
    static MeshPtr Load(Resources& resources, std::string_view name);
    /// A centred quad that shows a whole picture, and is two-faced.
    static MeshPtr Quad(Vec2 size);

    MeshPtr Clone() const { return std::make_shared<Mesh>(*this); }

    std::span<const Vec3> Vertices() const { return vertices; }
    std::span<const Vec2> Uvs() const { return uvs; }
    std::span<const Color> Colors() const { return colors; }
    std::span<const int> Triangles() const { return triangles; }
    /// Always up to date.
    const Bounds& GetBounds() const { return bounds; }

    // The lists may be set in any order. Triangles that name a missing vertex are left out.
    void SetVertices(std::span<const Vec3> values);
    void SetUvs(std::span<const Vec2> values) { uvs.assign(values.begin(), values.end()); }
    /// Optional; they multiply the material's colour.
    void SetColors(std::span<const Color> values) { colors.assign(values.begin(), values.end()); }
    void SetTriangles(std::span<const int> values) { triangles.assign(values.begin(), values.end()); }

    void Clear();
    /// Appends a rectangle at z = 0, with its corners counter-clockwise from the lower left.
    void AddQuad(Vec2 min, Vec2 max, Vec2 minUv = {0, 0}, Vec2 maxUv = {1, 1});

    /// When set, it is shown in place of the material's main texture; so swapping meshes swaps pictures.
    TexturePtr picture;
    /// Looks the same from behind as from the front, like a sign that is printed on both sides.
    bool twoFaced = false;

private:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
    Bounds bounds;
};

void Decode(const DataNode& node, Decoder& decoder, Mesh& mesh);

}  // namespace engine
