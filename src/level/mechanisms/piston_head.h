#pragma once

#include "terrain/physics/collision.h"

/// What both kinds of piston know of their head, which strikes down or, if horizontal, to the left.
namespace piston_head {

/// The colour of the ground at the head's striking face; white while that ground is unknown.
TerrainColor HasArrivedToLimit(const JX_Physics& head, bool horizontal);

/// Whether the contact traps the other body between the head and something else.
bool Squeezes(const JX_Collision& contact, bool horizontal);

}  // namespace piston_head
