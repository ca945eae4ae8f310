#pragma once

#include "bake/terrain/layout.h"

namespace bake {

/// Writes a mask of the level's unpaintable ground, and gives the template's entry for the layer that crawls on it:
/// a few rectangles that cover that ground, showing only where the mask does. Empty if there is no such ground.
std::string SaveBlotLayer(const Layout& layout, const std::string& scene, const fs::path& out);

}  // namespace bake
