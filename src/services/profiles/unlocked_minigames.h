#pragma once

#include "engine/core/enum.h"

/// The minigames that a profile has opened. Save files store the names.
ENGINE_ENUM(UnlockedMinigames, None, HasUnlockedMinigame1, HasUnlockedMinigame2, HasUnlockedMinigame3,
            HasUnlockedMinigame4, HasUnlockedMinigame5);
