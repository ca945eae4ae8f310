#pragma once

#include "hud/elements/hud_element_textured.h"
#include "terrain/terrain_color.h"

/// One look for each ink, the eraser among them.
struct InkMeshes {
    static void Describe(engine::Schema<InkMeshes>& schema);

    /// None for a colour that is no ink.
    HudMesh Of(TerrainColor color) const;

    HudMesh black, blue, red, yellow, green, brown;
};
