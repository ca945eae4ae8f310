#pragma once

#include "engine/engine.h"

/// The way in which something is killed.
ENGINE_ENUM(Dying, Normal, Explode, Smashed, Sucked, Box, FireCocorain, Void, Fire);
