#pragma once

#include "engine/engine.h"

/// What moves the game camera.
ENGINE_ENUM(CameraMode, CameraNormal, CameraVoid, ZoomIn, ZoomOut, CameraMenu);
