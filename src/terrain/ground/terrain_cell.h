#pragma once

#include <array>
#include <cstdint>

#include "terrain/terrain_color.h"

/// Where a cell lies in its patch of ground. "No physics effect" is air that shows paint but lets bodies through.
enum class TerrainBorder : std::uint8_t {
    NoBorder,
    Border,
    TerrainEnd,
    TerrainEndBorder,
    NoPhysicsEffectNoBorder,
    NoPhysicsEffectBorder,
    NoPhysicsEffectTerrainEnd,
    NoPhysicsEffectTerrainEndBorder,
};

/// One pixel of a terrain piece, coded as colour × 10 + a digit for its border.
class TerrainCell {
public:
    constexpr TerrainCell() = default;
    constexpr TerrainCell(TerrainColor color, TerrainBorder border)
        : code(static_cast<std::uint16_t>(static_cast<int>(color) * 10 + kDigits[static_cast<int>(border)])) {}

    constexpr std::uint16_t Code() const { return code; }
    constexpr TerrainColor Color() const { return static_cast<TerrainColor>(code / 10); }
    constexpr TerrainBorder Border() const { return kBorders[code % 10]; }
    constexpr TerrainCell WithColor(TerrainColor color) const { return {color, Border()}; }

    constexpr bool HasPhysicsEffect() const { return Border() < TerrainBorder::NoPhysicsEffectNoBorder; }
    constexpr bool IsBorderOrTerrainEnd() const {
        return Border() != TerrainBorder::NoBorder && Border() != TerrainBorder::NoPhysicsEffectNoBorder;
    }
    /// Ground and cyan air take paint; plain air and magenta never do.
    constexpr bool IsPhysicsPaintable() const {
        return Color() != TerrainColor::NonTraspasableNonPaintable &&
               (Color() != TerrainColor::White || !HasPhysicsEffect());
    }
    /// Only meaningful before any paint is written.
    constexpr bool IsSolid() const {
        return Color() == TerrainColor::Black || Color() == TerrainColor::NonTraspasableNonPaintable;
    }

    constexpr bool operator==(const TerrainCell&) const = default;

private:
    static constexpr std::array<std::uint8_t, 8> kDigits{1, 0, 6, 7, 3, 2, 4, 5};
    static constexpr std::array<TerrainBorder, 8> kBorders{
        TerrainBorder::Border,
        TerrainBorder::NoBorder,
        TerrainBorder::NoPhysicsEffectBorder,
        TerrainBorder::NoPhysicsEffectNoBorder,
        TerrainBorder::NoPhysicsEffectTerrainEnd,
        TerrainBorder::NoPhysicsEffectTerrainEndBorder,
        TerrainBorder::TerrainEnd,
        TerrainBorder::TerrainEndBorder,
    };

    std::uint16_t code = 1;  // plain air
};
