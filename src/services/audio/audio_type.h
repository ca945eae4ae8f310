#pragma once

#include "engine/core/enum.h"

/// Decides where a clip is found and which volume it follows.
ENGINE_ENUM(AudioType, Fx, Song, Voice);
