#pragma once

#include "bake/art/artwork.h"

namespace bake {

/// The picture, sheet of pictures or puppet that a file holds. A puppet has a pose file beside it.
Artwork DrawArtwork(const fs::path& file, const fs::path& shared);

void AddArtJobs(const Sources& sources, Jobs& jobs);

}  // namespace bake
