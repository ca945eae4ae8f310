#pragma once

#include "engine/engine.h"

/// The class of device, which decides the size of touch controls.
ENGINE_ENUM(JX_Device, IPhone, IPad, Android, AndroidTablet);
