#pragma once

#include "engine/core/enum.h"

/// The control scheme. Profiles store it by name.
ENGINE_ENUM(HudMode, TwoFingers, OneFingerLeft, OneFingerRight, Accelerometer, AccelerometerWithJump);
