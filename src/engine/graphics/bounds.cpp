/*
 * Fits boxes round points and refits them after a transform, working from center and half-size
 * instead of eight corners.
 */
#include "engine/graphics/bounds.h"

namespace engine {

Bounds Bounds::Of(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 extents = Extents();
    Vec3 reach;
    // A quarter turn about z swaps the x and y extents.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {center - reach, center + reach};
}

}  // namespace engine
