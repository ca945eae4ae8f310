/*
 * Converts between degrees and quaternions, and finds the rotation between two directions.
 */
#include "engine/core/math.h"

namespace engine {

float WrapDegrees(float degrees) {
    // fmod keeps the sign: -450 leaves -90, which becomes 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle rounds up to a whole turn.
    return wrapped < 360.0f ? wrapped : 0.0f;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegreesToRadians;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float kGimbalLock = 0.99999f;
    constexpr float kNoise = 1e-4f;  // degrees; without it a hair below 0 would read as 360

    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin yields NaN.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    // With x near 90 or -90 degrees, y and z turn about the same line. Only their combination is
    // defined, so y takes it all and z is 0.
    const Vec3 radians = std::abs(sinX) < kGimbalLock
                             ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                             : Vec3(Sign(sinX) * kPi / 2, std::atan2(-m[0][2], m[0][0]), 0);
    Vec3 degrees = radians * kRadiansToDegrees;
    for (int axis = 0; axis < 3; ++axis) {
        degrees[axis] = std::abs(degrees[axis]) < kNoise ? 0 : WrapDegrees(degrees[axis]);
    }
    return degrees;
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3() || b == Vec3()) return {};

    const Vec3 axis = glm::cross(a, b);
    const float cosine = glm::dot(a, b);
    // The cross product vanishes for equal and for opposite directions, leaving no axis to
    // normalize; the cosine tells the two apart below.
    if (glm::length(axis) > kVectorTolerance) {
        return glm::angleAxis(std::atan2(glm::length(axis), cosine), glm::normalize(axis));
    }
    if (cosine > 0) return {};
    // A half turn needs an axis at right angles to a. Removing a's share from z leaves z itself
    // for (1, 0, 0), but nothing for (0, 0, 1), which falls back to y.
    const Vec3 nearestToZ = Normalized(Vec3(0, 0, 1) - a * a.z);
    return glm::angleAxis(kPi, nearestToZ == Vec3() ? Vec3(0, 1, 0) : nearestToZ);
}

}  // namespace engine
