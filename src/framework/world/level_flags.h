#pragma once

#include "engine/engine.h"

/// The variant in which a level is set up.
ENGINE_ENUM(LevelFlags, Normal, AfterTutorial, Challenge);
