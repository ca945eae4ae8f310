#pragma once

#include "engine/engine.h"

/// The forms of the Zezo. Each is also the name of that form's template.
ENGINE_ENUM(ZezoType, Zezo, BabyZezo);
