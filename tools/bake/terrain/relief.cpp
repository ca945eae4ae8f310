/*
 * Derives a level's distance and shade fields from the layout's coverage, in an order that
 * matters: inside and inBlot pick out the floors, the floors give toFloor, and toFloor with inside
 * gives depth.
 */
#include "bake/terrain/relief.h"

namespace bake {
namespace {

constexpr float kSteepestFloor = 0.55f;  // cosine of its slope
constexpr float kWallThinning = 2.3f;

}  // namespace

Relief::Relief(const Layout& layout) {
    const Field solid = layout.Coverage({Matter::Ground, Matter::Blot});
    inside = Blurred(SignedDistance(solid), 0.9f);
    inBlot = Blurred(SignedDistance(layout.Coverage({Matter::Blot})), 1.3f);
    shade = Blurred(solid, 4.5f);

    Field floors(solid.size);
    ForEachCell(solid.size, [&](int x, int y) {
        const bool isSurface = std::abs(inside(x, y)) < 0.8f && inBlot(x, y) < -2;
        // With y down and inside growing into the ground, a level floor's Uphill is (0, 1). The
        // limit admits slopes up to about 56 degrees and leaves out walls and roofs.
        floors(x, y) = isSurface && Uphill(inside, vec2(x, y) + 0.5f).y > kSteepestFloor;
    });
    toFloor = Blurred(DistanceTo(floors), 1);

    depth = toFloor;
    // The smaller value wins: 10 units behind a wall and 100 below a floor, depth is 23.
    ForEachCell(solid.size, [&](int x, int y) { depth(x, y) = std::min(depth(x, y), kWallThinning * inside(x, y)); });
    depth = Blurred(std::move(depth), 4);
}

vec2 Uphill(const Field& field, vec2 point) {
    const auto rise = [&](vec2 step) { return Sample(field, point + step) - Sample(field, point - step); };
    const vec2 slope{rise({1.5f, 0}), rise({0, 1.5f})};
    // The lower bound on the divisor prevents a division by zero and lets the vector shrink
    // smoothly where the field is almost level.
    return slope / std::max(glm::length(slope), 0.5f);
}

}  // namespace bake
