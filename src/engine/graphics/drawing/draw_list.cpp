/*
 * Gathers the shapes that touch a view and hands them to the batcher from the farthest to the
 * nearest. Begin sets the view and empties the list, so it comes before Add, which culls and
 * measures each shape under that view. Draw sorts only the ranks, which index the items, so the
 * items keep the order in which they were added.
 */
#include "engine/graphics/drawing/draw_list.h"

#include <limits>

#include <glm/gtc/matrix_access.hpp>

#include "engine/graphics/drawing/batcher.h"
#include "engine/graphics/mesh.h"

namespace engine {
namespace {

bool TouchesView(const Bounds& clip) {
    return glm::all(glm::lessThanEqual(clip.min, Vec3(1))) && glm::all(glm::greaterThanEqual(clip.max, Vec3(-1)));
}

}  // namespace

void DrawList::Begin(const Mat4& worldToClip, Vec3 forward, float pixelsPerWorldUnit) {
    view = worldToClip;
    depthAxis = forward;
    pixelsPerUnit = pixelsPerWorldUnit;
    items.clear();
    ranks.clear();
}

bool DrawList::Sees(const Bounds& bounds, const Mat4& toWorld) const {
    return TouchesView(bounds.Transformed(view * toWorld));
}

void DrawList::Add(const Shape& shape, const Mat4& toWorld) {
    const Mat4 toClip = view * toWorld;
    if (!TouchesView(shape.mesh->GetBounds().Transformed(toClip))) return;
    if (const auto depth = VisibleDepth(*shape.mesh, toWorld, toClip)) {
        ranks.push_back({*depth, items.size()});
        items.push_back({shape, toClip});
    }
}

void DrawList::Draw(Batcher& batcher) {
    // This sort is not stable, so the item index has to break ties between equal depths.
    std::ranges::sort(ranks, [](Rank a, Rank b) { return a.depth != b.depth ? a.depth > b.depth : a.item < b.item; });
    for (const Rank rank : ranks) batcher.Add(items[rank.item].shape, items[rank.item].toClip);
    batcher.Flush();
}

/// Midway between the nearest and the farthest vertex that the clipping planes let through. It is measured in the
/// world, since clip space is too coarse to tell neighbouring paint apart.
std::optional<double> DrawList::VisibleDepth(const Mesh& mesh, const Mat4& toWorld, const Mat4& toClip) const {
    // Multiplying from the left folds the transform into one vector, so each vertex costs a single
    // dot product. The fourth component carries the translation along the axis.
    const glm::dvec4 toDepth = Vec4(depthAxis, 0) * toWorld;
    const Vec4 toClipZ = glm::row(toClip, 2);
    double nearest = std::numeric_limits<double>::infinity();
    double farthest = -nearest;
    for (const Vec3& vertex : mesh.Vertices()) {
        // Only the near and far planes count here, with w taken as 1.
        if (std::abs(glm::dot(toClipZ, Vec4(vertex, 1))) > 1) continue;
        const double depth = glm::dot(toDepth, glm::dvec4(vertex, 1));
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    // Depths 2 and 6 give 4. If no vertex passed, nearest is still above farthest, and Add drops
    // the shape.
    return nearest <= farthest ? std::optional((nearest + farthest) / 2) : std::nullopt;
}

}  // namespace engine
