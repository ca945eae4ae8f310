/*
 * Copies pixels between SDL surfaces and engine images row by row, with RGBA32 as the common
 * layout.
 */
#include "platform/graphics/sdl_surface.h"

#include <algorithm>

namespace platform {
namespace {

// Steps by pitch, as SDL may pad rows. With a height of 3, row 0 is the surface's row 2.
engine::Pixel* RowFromBottom(const SDL_Surface& surface, int row) {
    const std::ptrdiff_t offset = std::ptrdiff_t{surface.h - 1 - row} * surface.pitch;
    return reinterpret_cast<engine::Pixel*>(static_cast<std::byte*>(surface.pixels) + offset);
}

}  // namespace

std::optional<engine::Image> ToImage(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Also catches a failed conversion, which leaves the surface null.
    if (!surface || surface->w == 0) return std::nullopt;

    engine::Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) std::copy_n(RowFromBottom(*surface, y), image.width, &image.At(0, y));
    return image;
}

Surface ToSurface(const engine::Image& image) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; surface && y < image.height; ++y) {
        std::copy_n(&image.At(0, y), image.width, RowFromBottom(*surface, y));
    }
    return surface;
}

}  // namespace platform
