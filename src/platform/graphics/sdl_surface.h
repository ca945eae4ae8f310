#pragma once

#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/graphics/image.h"

namespace platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Both conversions turn the rows over, since SDL keeps the top one first. A null surface gives nothing.
std::optional<engine::Image> ToImage(Surface surface);
Surface ToSurface(const engine::Image& image);

}  // namespace platform
