#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Vectors start at zero and rotations at the identity. Their == is exact; see Near.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr float kVectorTolerance = 1e-5f;

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{};

/// Unlike std::clamp, this tolerates limits that are the wrong way round: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `t` is held to [0, 1].
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Steps toward the target and stops exactly on it.
inline float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + Sign(target - value) * step;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The same angle in [0, 360).
float WrapDegrees(float degrees);

/// Equality of vectors, within kVectorTolerance.
template <glm::length_t N>
bool Near(glm::vec<N, float> a, glm::vec<N, float> b) {
    return glm::dot(a - b, a - b) < kVectorTolerance * kVectorTolerance;
}

/// The unit vector, or zero for a vector that has no direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > kVectorTolerance ? v / length : glm::vec<N, float>(0);
}

/// The rotation by z, then x, then y degrees. Positive z turns counter-clockwise.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

/// The shortest rotation that turns one direction into the other. Opposite directions in the plane turn about z.
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace engine
