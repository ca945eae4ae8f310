/*
 * Builds meshes from data, from a picture or from a size. All three fill a MeshRecipe, whose Build
 * writes the vertices, uvs, colours and triangles into the mesh. Code that shapes a mesh by hand
 * uses the setters and AddQuad instead. Whatever changes the vertices also updates the bounds, so
 * reading them costs nothing.
 */
#include "engine/graphics/mesh.h"

#include "engine/data/schema.h"
#include "engine/graphics/anchor.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

/// A mesh as data spells it: a quad, unless it lists vertices.
struct MeshRecipe {
    static void Describe(Schema<MeshRecipe>& schema) {
        schema.Field("picture", &MeshRecipe::picture)
            .Field("size", &MeshRecipe::size)
            .Field("region", &MeshRecipe::region)
            .Field("anchor", &MeshRecipe::anchor)
            .Field("twoFaced", &MeshRecipe::twoFaced)
            .Field("vertices", &MeshRecipe::vertices)
            .Field("uvs", &MeshRecipe::uvs)
            .Field("colors", &MeshRecipe::colors)
            .Field("triangles", &MeshRecipe::triangles)
            .Rule("needs one uv and one colour for each vertex, or none",
                  [](const MeshRecipe& recipe) {
                      // A recipe without vertices becomes a quad, which has four corners.
                      const std::size_t count = recipe.vertices.empty() ? 4 : recipe.vertices.size();
                      return (recipe.uvs.empty() || recipe.uvs.size() == count) &&
                             (recipe.colors.empty() || recipe.colors.size() == count);
                  })
            .Rule("needs three of its vertices for each triangle", [](const MeshRecipe& recipe) {
                // Indices are checked against the listed vertices, so a quad, which lists none,
                // can have no triangles of its own. Seven indices fail, as 7 % 3 is 1.
                return recipe.triangles.size() % 3 == 0 && std::ranges::all_of(recipe.triangles, [&](int index) {
                           return index >= 0 && index < std::ssize(recipe.vertices);
                       });
            });
    }

    // Expects an empty mesh, since a quad is appended. The uvs come after the shape because
    // AddQuad writes its own, which these replace.
    void Build(Mesh& mesh) const {
        vertices.empty() ? BuildQuad(mesh) : BuildPolygon(mesh);
        if (!uvs.empty()) mesh.SetUvs(uvs);
        mesh.SetColors(colors);
        mesh.picture = picture;
        // Unless data decides, a quad is two-faced and a listed shape is not.
        mesh.twoFaced = twoFaced.value_or(vertices.empty());
    }

    void BuildQuad(Mesh& mesh) const {
        const Vec2 minUv(region.x, region.y);
        const Vec2 maxUv(region.z, region.w);
        // Without a size, the quad takes the share of the picture that the region covers: a
        // picture of 4 × 2 with the region (0, 0, 0.5, 1) gives 2 × 2. The absolute value keeps
        // the extent positive when a region runs backwards to mirror the picture.
        const Vec2 extent = size.value_or(picture ? picture->NaturalSize() * glm::abs(maxUv - minUv) : Vec2(1));
        const Vec2 center = AnchorToCenter(anchor, extent);
        mesh.AddQuad(center - extent / 2.0f, center + extent / 2.0f, minUv, maxUv);
    }

    void BuildPolygon(Mesh& mesh) const {
        std::vector<int> fan;
        // Five vertices give (0, 1, 2), (0, 2, 3) and (0, 3, 4), which fills a convex outline;
        // fewer than three give no triangles.
        for (int i = 2; i < std::ssize(vertices); ++i) fan.insert(fan.end(), {0, i - 1, i});
        mesh.SetVertices(vertices);
        mesh.SetTriangles(triangles.empty() ? fan : triangles);
    }

    TexturePtr picture;
    std::optional<Vec2> size;
    // The uv of the lower-left corner, then that of the upper-right one.
    Vec4 region{0, 0, 1, 1};
    Anchor anchor = Anchor::MiddleCenter;
    std::optional<bool> twoFaced;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

}  // namespace

// A definition wins over a picture of the same name. Null when there is neither.
MeshPtr Mesh::Load(Resources& resources, std::string_view name) {
    auto mesh = std::make_shared<Mesh>();
    if (const DataNode* node = resources.Definition("meshes", name)) {
        Decoder decoder(resources);
        Decode(*node, decoder, *mesh);
    } else if (TexturePtr texture = resources.Load<Texture>(name)) {
        MeshRecipe{.picture = std::move(texture)}.Build(*mesh);
    } else {
        return nullptr;
    }
    return mesh;
}

MeshPtr Mesh::Quad(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    MeshRecipe{.size = size}.Build(*mesh);
    return mesh;
}

// `values` must not be a view of this mesh's own vertices, because assign cannot read from the
// vector it overwrites.
void Mesh::SetVertices(std::span<const Vec3> values) {
    vertices.assign(values.begin(), values.end());
    bounds = Bounds::Of(vertices);
}

// Leaves `picture` and `twoFaced` as they were.
void Mesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    bounds = {};
}

// Adds no colours. Indices start at the current vertex count, so a second quad gets 4, 5, 6 and 4,
// 6, 7.
void Mesh::AddQuad(Vec2 min, Vec2 max, Vec2 minUv, Vec2 maxUv) {
    const int first = static_cast<int>(vertices.size());
    // The corners may come in swapped, which turns the quad over, but the bounds need them sorted.
    const Vec3 low(glm::min(min, max), 0);
    const Vec3 high(glm::max(min, max), 0);
    bounds = first == 0 ? Bounds{low, high} : Bounds{glm::min(bounds.min, low), glm::max(bounds.max, high)};
    vertices.insert(vertices.end(), {{min, 0}, {max.x, min.y, 0}, {max, 0}, {min.x, max.y, 0}});
    uvs.insert(uvs.end(), {minUv, {maxUv.x, minUv.y}, maxUv, {minUv.x, maxUv.y}});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Decode(const DataNode& node, Decoder& decoder, Mesh& mesh) {
    MeshRecipe recipe;
    Decode(node, decoder, recipe);
    recipe.Build(mesh);
}

}  // namespace engine
