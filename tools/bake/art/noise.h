#pragma once

#include <cstdint>
#include <string_view>

#include "bake/art/grid.h"

namespace bake {

/// Smooth, repeatable noise between -1 and 1 over the plane, in world units.
class Noise {
public:
    /// With a period, the noise repeats along x after that many units.
    explicit Noise(uint32_t seed, float period = 0) : seed(seed), period(period) {}

    static Noise Named(std::string_view name, float period = 0) {
        uint32_t seed = 0;
        for (const char letter : name) seed = seed * 31 + uint8_t(letter);
        return Noise(seed, period);
    }

    /// Another noise, unrelated to this one.
    Noise Fork(int branch) const { return Noise(Hash(branch, -7), period); }

    /// Between 0 and 1, and unrelated from one lattice point to the next.
    float Chance(int x, int y = 0) const { return float(Hash(x, y) >> 8) / float(1 << 24); }

    float operator()(vec2 point, float wavelength) const { return (*this)(point, vec2(wavelength)); }

    float operator()(vec2 point, vec2 wavelength) const {
        const int columns = period > 0 ? std::max(1, int(period / wavelength.x)) : 0;
        if (columns > 0) wavelength.x = period / float(columns);
        const vec2 scaled = point / wavelength + kPositive;
        const ivec2 cell(scaled);
        vec2 t = scaled - vec2(cell);
        t = t * t * (3.0f - 2.0f * t);
        const int left = columns > 0 ? cell.x % columns : cell.x;
        const int right = left + 1 == columns ? 0 : left + 1;
        const float upper = glm::mix(Chance(left, cell.y), Chance(right, cell.y), t.x);
        const float lower = glm::mix(Chance(left, cell.y + 1), Chance(right, cell.y + 1), t.x);
        return glm::mix(upper, lower, t.y) * 2 - 1;
    }

    /// Three octaves: the look of a torn edge or of a wash that dried unevenly.
    float Ragged(vec2 point, float wavelength) const {
        return 0.6f * (*this)(point, wavelength) + 0.35f * (*this)(point + 31.0f, wavelength * 0.37f) +
               0.2f * (*this)(point + 77.0f, wavelength * 0.13f);
    }

private:
    /// Keeps lattice coordinates above zero, where truncating is rounding down.
    static constexpr float kPositive = 8192.37f;

    uint32_t Hash(int x, int y) const {
        uint32_t bits = seed + uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x7FEB352Du;
        bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
        return (bits ^ (bits >> 14)) * 0x2C1B3C6Du;
    }

    uint32_t seed;
    float period;
};

}  // namespace bake
