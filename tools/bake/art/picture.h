#pragma once

#include "bake/art/artwork.h"

namespace bake {

/// The picture, sheet of pictures or puppet that a file holds. A puppet has a pose file beside it.
Artwork DrawArtwork(const fs::path& file, const fs::path& shared);

/// The file itself, unless it is a pose file.
fs::path DrawingOf(const fs::path& file);

void AddArtJobs(const Sources& sources, Jobs& jobs);

}  // namespace bake
