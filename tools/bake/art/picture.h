#pragma once

#include "bake/art/artwork.h"
#include "bake/art/drawing.h"

namespace bake {

/// The picture, sheet of pictures or puppet that a file holds. A puppet has a pose file beside it.
Artwork DrawArtwork(const fs::path& file, const fs::path& shared);

/// A group of a sheet, drawn around its own origin.
Clip DrawSheetPicture(const Drawing& sheet, pugi::xml_node group);

void AddArtJobs(const Sources& sources, Jobs& jobs);

}  // namespace bake
