#pragma once

#include "engine/core/enum.h"

/// The inks in which signs and story lines are written.
ENGINE_ENUM(FontColor, White, Black, Green, Red, Blue);
