#pragma once

#include "engine/engine.h"

/// Marks the object of a spoken line, which outlives the scene.
class JX_Voice : public engine::Component {};
