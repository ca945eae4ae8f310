#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "playtest/headless_game.h"

namespace playtest {

/// Starts a level and draws all its rooms, without the HUD, in one picture.
engine::Image DrawLevelMap(Options options, const std::string& scene, bool challenge);

}  // namespace playtest
