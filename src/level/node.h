#pragma once

#include "engine/engine.h"

/// Marks a point, such as a waypoint or a mouth, by its object's position.
class JX_Node : public engine::Component {};
