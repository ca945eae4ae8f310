/*
 * Turns the coverage of blot into a soft-edged mask texture and a mesh of rectangles that covers
 * it, and returns the scene entry that joins the two. The mask has half a pixel per unit with y
 * pointing down, while the mesh is in world units with y pointing up. The mask is padded to whole
 * cells first, because the mesh is found by testing it cell by cell.
 */
#include "bake/terrain/blot_layer.h"

#include <fmt/format.h>

#include "bake/art/artwork.h"

namespace bake {
namespace {

constexpr float kMaskScale = 0.5f;  // pixels per unit
constexpr int kCellPixels = 15;
constexpr float kRimWidth = 1.5f;      // units along the outline that keep still
constexpr float kFullDepth = 7;        // units inside the outline
constexpr float kPatternUnits = 1000;  // to one unit of the mesh's texture coordinates

// Opacity rises with the depth inside the outline: nothing up to 1.5 units, a half at 4.25, full
// from 7. Trimming then drops the clear border but keeps the place in the corner.
Cel DrawMask(const Layout& layout, const Field& blot) {
    const Field inside = SignedDistance(blot);
    const Box area = layout.Area();
    Cel mask{Image(ivec2(area.size * kMaskScale)), ivec2(area.corner * kMaskScale)};
    ForEachCell(mask.image.size, [&](int x, int y) {
        const float depth = Sample(inside, (vec2(x, y) + 0.5f) / kMaskScale);
        mask.image(x, y) = Pack(vec4(glm::smoothstep(kRimWidth, kFullDepth, depth)));
    });
    return mask.Trimmed();
}

/// A rectangle of the mask's pixels, in world coordinates.
Box InWorld(ivec2 corner, ivec2 size) {
    // A pixel box's lower edge becomes its world corner: corner (10, 20) with size (15, 15) gives
    // corner (20, -70) with size (30, 30).
    return {vec2(corner.x, -corner.y - size.y) / kMaskScale, vec2(size) / kMaskScale};
}

/// One box for each run of cells that show anything.
std::vector<Box> Cover(const Cel& mask) {
    std::vector<Box> boxes;
    ForEachCell(mask.image.size / kCellPixels, [&](int x, int y) {
        const ivec2 corner = mask.corner + ivec2(x, y) * kCellPixels, size(kCellPixels);
        if (mask.Cropped(corner, size).Trimmed().image.Empty()) return;
        const Box cell = InWorld(corner, size);
        // A cell that starts where the last box ends, in the same row, widens that box. Comparing
        // exactly works because these coordinates are whole pixels times two.
        if (!boxes.empty() && boxes.back().corner + vec2(boxes.back().size.x, 0) == cell.corner) {
            boxes.back().size.x += cell.size.x;
        } else {
            boxes.push_back(cell);
        }
    });
    return boxes;
}

std::string Pair(vec2 value) {
    return fmt::format("[{}, {}]", value.x, value.y);
}

// A box adds four vertices and two triangles. Its indices are taken before its vertices are added,
// so the second box uses 4, 5, 6 and 4, 6, 7. Texture coordinates follow the world position, so
// the pattern runs on from box to box.
std::string MeshOf(const std::vector<Box>& boxes) {
    std::vector<std::string> vertices, uvs;
    std::vector<size_t> triangles;
    for (const Box& box : boxes) {
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(vertices.size() + corner);
        for (const vec2& corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)}) {
            const vec2 point = box.corner + corner * box.size;
            vertices.push_back(fmt::format("[{}, {}, 0]", point.x, point.y));
            uvs.push_back(Pair(point / kPatternUnits));
        }
    }
    return fmt::format("{{vertices: [{}], uvs: [{}], triangles: [{}]}}", fmt::join(vertices, ", "),
                       fmt::join(uvs, ", "), fmt::join(triangles, ", "));
}

}  // namespace

std::string SaveBlotLayer(const Layout& layout, const std::string& scene, const fs::path& out) {
    const Field blot = layout.Coverage({Matter::Blot});
    if (std::ranges::max(blot.cells) == 0) return "";
    Cel mask = DrawMask(layout, blot);
    // Blot too thin to reach deeper than the rim leaves nothing to show.
    if (mask.image.Empty()) return "";
    // Whole cells, with a clear margin that keeps opposite edges from bleeding into each other.
    mask = mask.Cropped(mask.corner - 1, ((mask.image.size + 1) / kCellPixels + 1) * kCellPixels);

    const std::string texture = fmt::format("terrain/{}/blot", scene);
    SaveTexture(mask.image, true, texture, out);
    const Box box = InWorld(mask.corner, mask.image.size);
    // Tiling and offset, applied to a position in world units, give 0 at the box's corner and 1 at
    // the opposite one.
    return fmt::format(
        "    - {{template: BlotLayer, name: Blot, at: [0, 0, -7], set: {{MeshRenderer: {{mesh: {}, material: {{shader: "
        "Blot, picture: scenery/swirl, _MainTex2: {{picture: scenery/swirl}}, _Mask: {{picture: {}, tiling: {}, "
        "offset: "
        "{}}}}}}}}}}}\n",
        MeshOf(Cover(mask)), texture, Pair(1.0f / box.size), Pair(-box.corner / box.size));
}

}  // namespace bake
