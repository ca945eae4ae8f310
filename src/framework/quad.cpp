/*
 * Grows, compares and samples upright rectangles. The comparisons turn each shifted quad into one
 * Span per axis, so the same containment and reach tests serve both x and y. Growth changes the
 * quad itself, while the other methods only read it.
 */
#include "framework/quad.h"

#include <algorithm>

namespace {

constexpr float kRandomDepthRange = 10;

/// A quad's extent along one axis.
struct Span {
    float low, center, high;

    bool Contains(const Span& other) const { return low <= other.low && high >= other.high; }

    // Example: 3 to 7 against 0 to 4 has the higher centre, so it gives 3 - 4 = -1, and swapping
    // the two gives 4 - 3 = 1. Equal centres give 0 however much the spans overlap, and so do
    // spans that only touch.
    float ReachInto(const Span& other) const {
        if (center > other.center && low < other.high) return low - other.high;
        if (center < other.center && high > other.low) return high - other.low;
        return 0;
    }
};

Span SpanX(const JX_Quad& quad, Vec2 shift) {
    return {quad.leftBound + shift.x, quad.GetCenterPosition().x + shift.x, quad.rightBound + shift.x};
}

Span SpanY(const JX_Quad& quad, Vec2 shift) {
    return {quad.bottomBound + shift.y, quad.GetCenterPosition().y + shift.y, quad.topBound + shift.y};
}

}  // namespace

void JX_Quad::AddQuadToTotalArea(const JX_Quad& other) {
    topBound = std::max(topBound, other.topBound);
    bottomBound = std::min(bottomBound, other.bottomBound);
    leftBound = std::min(leftBound, other.leftBound);
    rightBound = std::max(rightBound, other.rightBound);
    // Centre and size follow from the new bounds, so they come after them; the depth stays this
    // quad's own.
    center = {(leftBound + rightBound) / 2, (bottomBound + topBound) / 2, center.z};
    width = rightBound - leftBound;
    height = topBound - bottomBound;
}

bool JX_Quad::CompleteOverlaps(const JX_Quad& other, Vec2 displacement1, Vec2 displacement2) const {
    const Span x = SpanX(*this, displacement1), otherX = SpanX(other, displacement2);
    const Span y = SpanY(*this, displacement1), otherY = SpanY(other, displacement2);
    return (x.Contains(otherX) && y.Contains(otherY)) || (otherX.Contains(x) && otherY.Contains(y));
}

Vec2 JX_Quad::GetRelativeOverlap(const JX_Quad& other, Vec2 displacement1, Vec2 displacement2) const {
    // A reach of -1 with a width of 4 gives -0.25.
    return {SpanX(*this, displacement1).ReachInto(SpanX(other, displacement2)) / width,
            SpanY(*this, displacement1).ReachInto(SpanY(other, displacement2)) / height};
}

Vec2 JX_Quad::GetRandomPointInsideQuad() const {
    // Braces draw the two numbers in a fixed order.
    return Vec2{leftBound + engine::RandomRange(0, width), bottomBound + engine::RandomRange(0, height)};
}

Vec3 JX_Quad::GetRandomPointInsideQuad3() const {
    const Vec2 point = GetRandomPointInsideQuad();
    // The depth is drawn around 0, not around the depth of the quad's centre.
    return {point, engine::RandomRange(-kRandomDepthRange, kRandomDepthRange)};
}
