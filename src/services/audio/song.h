#pragma once

#include "engine/engine.h"

/// Marks the object of a song, which outlives the scene.
class JX_Song : public engine::Component {};
