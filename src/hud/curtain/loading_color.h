/*
 * The colours a caller can choose for the loading screen.
 */
#pragma once

#include "engine/core/enum.h"

ENGINE_ENUM(LoadingColor, Black, White, Red);
