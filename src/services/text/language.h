#pragma once

#include "engine/core/enum.h"

/// The game's languages. Save files store the names.
ENGINE_ENUM(Language, English, Spanish, French, Italian, German, Catalan, Internet, Russian, Polish, Japanese, Chinese,
            Korean, Galician, Error);
