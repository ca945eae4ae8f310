#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

/// A box along the axes. That of nothing at all is the point at the origin.
struct Bounds {
    static Bounds Of(std::span<const Vec3> points);

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    /// Half the size.
    Vec3 Extents() const { return Size() / 2.0f; }
    /// Edges count, and depth does not.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// The box round this one's moved corners.
    Bounds Transformed(const Mat4& matrix) const;

    Vec3 min;
    Vec3 max;
};

}  // namespace engine
