#pragma once

#include "bake/driver/job.h"

namespace bake {

struct PreviewSettings {
    float zoom = 1;                  ///< 1 is the size on a screen of 1280×720.
    std::string backdrop = "sky";    ///< A colour.
    std::vector<std::string> clips;  ///< Of a puppet or a sheet; all if empty.
    std::vector<float> view;         ///< Of a terrain: left, bottom, width, height; all if empty.
    bool grid = true;                ///< Whether a terrain shows its coordinates, rooms and paintable air.
};

/// Saves a PNG of a picture, of the frames of a sheet or puppet, or of a terrain.
void Preview(const fs::path& file, const fs::path& shared, const PreviewSettings& settings, const fs::path& png);

}  // namespace bake
