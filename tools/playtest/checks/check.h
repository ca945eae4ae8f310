#pragma once

#include <string>
#include <vector>

#include "playtest/headless_game.h"

namespace playtest {

/// Loads and validates every scene and template, applies the rules, and starts each scene. Gives what is wrong.
std::vector<std::string> CheckData(Options options);

}  // namespace playtest
