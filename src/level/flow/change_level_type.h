#pragma once

#include "engine/core/enum.h"

/// How the Zezo leaves a level.
ENGINE_ENUM(ChangeLevelType, AdvanceRight, Fall, Teleport);
