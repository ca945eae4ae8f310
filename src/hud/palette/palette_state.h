/*
 * Declares the nine palette states through the engine's enum macro.
 */
#pragma once

#include "engine/core/enum.h"

ENGINE_ENUM(PaletteState, Idle, MovingToIdle, HidePaletteFolded, ShowPaletteUnfolded, ShowColors, ChoosingColor,
            HideColors, HidePaletteUnfolded, ShowPaletteFolded);
