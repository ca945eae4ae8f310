#pragma once

#include "bake/art/artwork.h"

namespace bake {

/// The drawing that a pose file moves: the one that it names, or else the one of its own name.
fs::path DrawingOfPuppet(const fs::path& poseFile);

/// Cuts a drawing's parts out once, and lays them out anew for every frame of every clip in the pose file.
Artwork DrawPuppet(const fs::path& poseFile, const fs::path& shared);

/// The same clips as white silhouettes, wider by the artwork's halo and at half its resolution, for the game to tint.
Artwork HaloOf(const Artwork& puppet);

}  // namespace bake
