#pragma once

#include <string>

#include "playtest/headless_game.h"

namespace playtest {

/// Starts a level and writes all its rooms, without the HUD, as one PNG file.
void DrawLevelMap(Options options, const std::string& scene, bool challenge, const std::string& path);

}  // namespace playtest
