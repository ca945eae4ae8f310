#pragma once

#include "bake/terrain/layout.h"
#include "bake/terrain/theme.h"

namespace bake {

/// Draws a level's ground over the layout's area: strata of torn paper that follow its outline, a crust on its floors,
/// motifs on and in it, and a glossy blot wherever it takes no paint.
Cel DrawGround(const Layout& layout, const Theme& theme, Noise noise);

}  // namespace bake
