#pragma once

#include "engine/engine.h"

/// An upright rectangle. Its tests are inclusive: rectangles that only touch overlap, and an edge counts as inside.
/// The centre carries a depth, which no test reads.
class JX_Quad {
public:
    /// Stands for "no area yet".
    static const JX_Quad NotInitialized;

    JX_Quad() = default;
    JX_Quad(Vec3 center, float width, float height)
        : topBound(center.y + height / 2),
          bottomBound(center.y - height / 2),
          leftBound(center.x - width / 2),
          rightBound(center.x + width / 2),
          width(width),
          height(height),
          center(center),
          isInitialized(true) {}

    void SetQuadParameters(Vec3 newCenter, float newWidth, float newHeight) {
        *this = JX_Quad(newCenter, newWidth, newHeight);
    }
    bool IsInitialized() const { return isInitialized; }
    /// Grows to the bounding box of both. A quad that was never set counts as a point at the origin.
    void AddQuadToTotalArea(const JX_Quad& other);

    // The borders widen this quad on both sides. The first displacement moves this quad, the second the other.
    bool OverlapsX(const JX_Quad& other, float bordersX, Vec2 displacement1 = {}, Vec2 displacement2 = {}) const {
        return rightBound + bordersX + displacement1.x >= other.leftBound + displacement2.x &&
               leftBound - bordersX + displacement1.x <= other.rightBound + displacement2.x;
    }
    bool OverlapsY(const JX_Quad& other, float bordersY, Vec2 displacement1 = {}, Vec2 displacement2 = {}) const {
        return topBound + bordersY + displacement1.y >= other.bottomBound + displacement2.y &&
               bottomBound - bordersY + displacement1.y <= other.topBound + displacement2.y;
    }
    bool Overlaps(const JX_Quad& other, float bordersX = 0, float bordersY = 0, Vec2 displacement1 = {},
                  Vec2 displacement2 = {}) const {
        return OverlapsX(other, bordersX, displacement1, displacement2) &&
               OverlapsY(other, bordersY, displacement1, displacement2);
    }
    /// Whether either quad lies wholly inside the other.
    bool CompleteOverlaps(const JX_Quad& other, Vec2 displacement1 = {}, Vec2 displacement2 = {}) const;
    /// How far this quad reaches into the other, as a fraction of its own size: positive from the left or from below.
    Vec2 GetRelativeOverlap(const JX_Quad& other, Vec2 displacement1 = {}, Vec2 displacement2 = {}) const;

    bool IsPointInsideQuad(Vec2 point, Vec2 quadDisplacement = {}) const {
        return point.x >= leftBound + quadDisplacement.x && point.x <= rightBound + quadDisplacement.x &&
               point.y >= bottomBound + quadDisplacement.y && point.y <= topBound + quadDisplacement.y;
    }
    bool IsPointInsideQuad(Vec2 point, float bordersX, float bordersY) const {
        return point.x >= leftBound - bordersX && point.x <= rightBound + bordersX &&
               point.y >= bottomBound - bordersY && point.y <= topBound + bordersY;
    }
    /// A point's place from (0, 0) at the bottom left to (1, 1) at the top right, and beyond when it is outside.
    Vec2 GetRelativePosition(Vec2 point, Vec2 quadDisplacement = {}) const {
        return (point - (Vec2(leftBound, bottomBound) + quadDisplacement)) / Vec2(width, height);
    }

    Vec3 GetCenterPosition() const { return center; }
    Vec3 GetBottomCenterPosition() const { return {center.x, bottomBound, center.z}; }
    Vec3 GetTopCenterPosition() const { return {center.x, topBound, center.z}; }
    Vec3 GetCenterLeftPosition() const { return {leftBound, center.y, center.z}; }
    Vec3 GetCenterRightPosition() const { return {rightBound, center.y, center.z}; }
    Vec3 GetTopLeftPosition() const { return {leftBound, topBound, 0}; }
    Vec3 GetTopRightPosition() const { return {rightBound, topBound, 0}; }
    Vec3 GetBottomLeftPosition() const { return {leftBound, bottomBound, 0}; }
    Vec3 GetBottomRightPosition() const { return {rightBound, bottomBound, 0}; }

    Vec2 GetRandomPointInsideQuad() const;
    /// As above, at a random depth.
    Vec3 GetRandomPointInsideQuad3() const;

    float topBound = 0;
    float bottomBound = 0;
    float leftBound = 0;
    float rightBound = 0;
    float width = 0;
    float height = 0;

private:
    Vec3 center{};
    bool isInitialized = false;
};

inline const JX_Quad JX_Quad::NotInitialized{};
