#pragma once

#include <string>
#include <vector>

#include "playtest/headless_game.h"

namespace playtest {

/// Plays each scene at several sizes of window, and in every language places its signs, its story's lines and the
/// texts of its screens where the game shows them. Finds any glyph outside the view, or outside the picture that a
/// caption labels.
void CheckTextsAreInView(Options options, const std::vector<std::string>& scenes, std::vector<std::string>& findings);

}  // namespace playtest
