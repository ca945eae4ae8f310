#pragma once

#include "engine/core/enum.h"

/// Where the camera of the level selection is headed.
ENGINE_ENUM(BackgroundMoveDirection, ToLeftLevel, ToRightLevel, ToCenter);
