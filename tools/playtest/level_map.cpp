#include "playtest/level_map.h"

void playtest::DrawLevelMap(const Options&, const std::string&, bool, const std::string&) {}
