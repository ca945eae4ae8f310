#pragma once

#include "engine/graphics/anchor.h"

/// On which side of the point that it is started at a particle lies.
using ParticleAnchor = engine::Anchor;
