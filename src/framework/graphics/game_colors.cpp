/*
 * Turns a world number into an ink, and an ink into a display colour. World numbers count from 1
 * while the arrays count from 0, so both lookups pass the same range test before they subtract
 * one.
 */
#include "framework/graphics/game_colors.h"

using enum TerrainColor;

namespace {

// Entry 0 belongs to world 1, so world 3 gives `Brown`. The length also decides which numbers
// count as worlds, so it must match that of `auraByWorld`.
constexpr std::array kInkByWorld{Blue, Green, Brown, Red, Yellow};

bool IsNumberedWorld(int world) {
    return world >= 1 && world <= std::ssize(kInkByWorld);
}

}  // namespace

void JX_GameColors::Describe(engine::Schema<JX_GameColors>& schema) {
    schema.Field("auraByWorld", &JX_GameColors::auraByWorld).Field("assets", &JX_GameColors::assets);
}

TerrainColor JX_GameColors::InkOfWorld(int world) {
    return IsNumberedWorld(world) ? kInkByWorld[world - 1] : Black;
}

Color JX_GameColors::GetZezoAuraColor(int world, TerrainColor color) const {
    // A number outside 1 to 5 falls back to the aura colours of world 1.
    return auraByWorld[IsNumberedWorld(world) ? world - 1 : 0].Of(color);
}

void JX_GameColors::InkColors::Describe(engine::Schema<InkColors>& schema) {
    schema.Field("blue", &InkColors::blue)
        .Field("green", &InkColors::green)
        .Field("brown", &InkColors::brown)
        .Field("red", &InkColors::red)
        .Field("yellow", &InkColors::yellow)
        .Field("black", &InkColors::black);
}

Color JX_GameColors::InkColors::Of(TerrainColor color) const {
    switch (color) {
        case Blue: return blue;
        case Green: return green;
        case Brown: return brown;
        case Red: return red;
        case Yellow: return yellow;
        default: return black;
    }
}
