/*
 * Maps a terrain colour to its mesh, with each mesh exposed to the schema under its colour's name.
 */
#include "hud/palette/ink_meshes.h"

void InkMeshes::Describe(engine::Schema<InkMeshes>& schema) {
    schema.Field("black", &InkMeshes::black)
        .Field("blue", &InkMeshes::blue)
        .Field("red", &InkMeshes::red)
        .Field("yellow", &InkMeshes::yellow)
        .Field("green", &InkMeshes::green)
        .Field("brown", &InkMeshes::brown);
}

// A new ink needs a member, a schema field and a case here; without the case it falls to the
// default and yields null.
HudMesh InkMeshes::Of(TerrainColor color) const {
    switch (color) {
        case TerrainColor::Black: return black;
        case TerrainColor::Blue: return blue;
        case TerrainColor::Red: return red;
        case TerrainColor::Yellow: return yellow;
        case TerrainColor::Green: return green;
        case TerrainColor::Brown: return brown;
        default: return nullptr;
    }
}
