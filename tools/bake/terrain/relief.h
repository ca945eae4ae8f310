#pragma once

#include "bake/terrain/layout.h"

namespace bake {

/// Distances within a level's ground, in units. Each field has a cell for every unit square of the layout's area.
struct Relief {
    explicit Relief(const Layout& layout);

    Field inside;   ///< To the outline; negative in the air.
    Field inBlot;   ///< Likewise for unpaintable ground.
    Field toFloor;  ///< To the nearest paintable surface that faces up.
    Field depth;    ///< Smooth, and growing faster behind walls and roofs, where the strata lie thinner.
    Field shade;    ///< The ground's shadow, from 0 to 1.
};

/// The direction in which a field grows; zero where it is level.
vec2 Uphill(const Field& field, vec2 point);

}  // namespace bake
