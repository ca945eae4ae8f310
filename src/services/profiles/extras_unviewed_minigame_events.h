#pragma once

#include "engine/core/enum.h"

/// The minigames that the extras menu shows as new. Save files store the names.
ENGINE_ENUM(ExtrasUnviewedMinigameEvents, HasUnViewedMinigame1, HasUnViewedMinigame2, HasUnViewedMinigame3,
            HasUnViewedMinigame4, HasUnViewedMinigame5);
