#pragma once

#include "engine/engine.h"

/// The colour of a terrain cell or of paint. White is air, and Object marks a contact with another body.
/// Profiles store these names, and cells these values.
ENGINE_ENUM(TerrainColor, White, Black, Blue, Red, Yellow, Green, Brown, NonTraspasableNonPaintable, Object);
