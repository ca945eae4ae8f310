#pragma once

#include <optional>

#include "engine/engine.h"
#include "framework/quad.h"
#include "terrain/terrain_color.h"

class JX_Logic;

/// Which paint to remove, and who gets to see it go.
struct PaintRemoval {
    JX_Quad area;
    float radius = -1;  // unless negative, quads are tested against this circle about the area's centre
    std::optional<TerrainColor> onlyColor;
    bool brushSizeMargin = false;  // a piece grows the area by one brush
    bool usePainting = false;      // refund what is removed
    bool flyToColorBar = false;
    Ref<JX_Logic> logic;  // is told of each stamp removed
    bool createParticles = false;
};
