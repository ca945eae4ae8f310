/*
 * Puts a world map into its challenge look: the general layer, the challenge backdrop and the five
 * worlds' voids are shown, and the layer for normal mode alone is hidden.
 */
#include "scenery/cutscenes/stories/world_map_layers.h"

#include "scenery/menu/menu_background.h"

namespace {

void SetShown(JX_MenuBackground& layer, bool shown) {
    shown ? layer.SetVisible() : layer.SetInvisible();
    // Showing a layer doesn't touch its alpha, so one that was faded to 0 earlier would be enabled
    // and still not be seen.
    layer.SetAllAlphaPerc(shown ? 1 : 0);
}

}  // namespace

void WorldMapLayers::Describe(engine::Schema<WorldMapLayers>& schema) {
    using Self = WorldMapLayers;
    schema.Required("worldsWithVoidGeneral", &Self::worldsWithVoidGeneral)
        .Required("worldsWithVoidOnlyNormal", &Self::worldsWithVoidOnlyNormal)
        .Required("challengeBackground", &Self::challengeBackground)
        .Required("worldsWithVoid", &Self::worldsWithVoid);
}

void WorldMapLayers::ShowBlotted() const {
    SetShown(*worldsWithVoidGeneral, true);
    SetShown(*worldsWithVoidOnlyNormal, false);
    SetShown(*challengeBackground, true);
    for (const auto world : worldsWithVoid) SetShown(*world, true);
}
