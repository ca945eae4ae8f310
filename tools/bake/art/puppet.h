#pragma once

#include "bake/art/artwork.h"
#include "bake/art/drawing.h"

namespace bake {

/// Cuts a drawing's parts out once, and lays them out anew for every frame of every clip in the pose file.
Artwork DrawPuppet(const Drawing& drawing, const fs::path& poseFile);

}  // namespace bake
