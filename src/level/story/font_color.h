#pragma once

#include "engine/core/enum.h"

/// The colour of a story line or a sign.
ENGINE_ENUM(FontColor, White, Black, Green, Red, Blue);
