#pragma once

#include <vector>

#include "engine/graphics/image.h"

namespace engine {

/// Where a picture has anything to show, as a few rectangles that do not overlap. Drawing only these spares the
/// clear areas altogether, and the solid ones their blending.
struct Coverage {
    static Coverage Of(const Image& image);

    std::vector<PixelRect> solid;
    std::vector<PixelRect> translucent;
};

}  // namespace engine
