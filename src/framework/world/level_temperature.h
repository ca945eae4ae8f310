#pragma once

#include "engine/engine.h"

/// How a level feels to the Zezo, who shivers or pants accordingly.
ENGINE_ENUM(LevelTemperature, Normal, Hot, Cold, VeryCold);
