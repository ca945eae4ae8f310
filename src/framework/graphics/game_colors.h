#pragma once

#include <array>

#include "engine/engine.h"
#include "terrain/terrain_color.h"

/// The display colours of the inks: on the Zezo's aura in each world, and on the things in a level.
class JX_GameColors : public engine::Component {
public:
    static void Describe(engine::Schema<JX_GameColors>& schema);

    /// The ink that a world teaches; black for the opening level and the menus.
    static TerrainColor InkOfWorld(int world);

    Color GetAssetColor(int world) const { return GetAssetColor(InkOfWorld(world)); }
    Color GetAssetColor(TerrainColor color) const { return assets.Of(color); }
    Color GetZezoAuraColor(int world, TerrainColor color) const;

private:
    struct InkColors {
        static void Describe(engine::Schema<InkColors>& schema);
        Color Of(TerrainColor color) const;

        Color blue{0, 0, 1};
        Color green{0, 1, 0};
        Color brown{0.4f, 0.2f, 0.2f};
        Color red{1, 0, 0};
        Color yellow{1, 0.92156863f, 0.015686275f};
        Color black = engine::kWhite;
    };

    std::array<InkColors, 5> auraByWorld;
    InkColors assets;
};
