#pragma once

#include "engine/engine.h"

/// Where a particle lies relative to the point it is started at, row by row from the upper left.
ENGINE_ENUM(ParticleAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight);
