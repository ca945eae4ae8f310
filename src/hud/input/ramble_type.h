#pragma once

#include "engine/core/enum.h"

/// The kinds of rumble that the game asks of a controller.
ENGINE_ENUM(RambleType, Long, Piston, Connect, Crash, Fire, Rocks, Lighting, Custodiss, Rocks2);
