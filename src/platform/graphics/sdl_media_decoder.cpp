#include "platform/graphics/sdl_media_decoder.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>
#include <webp/decode.h>

#include "platform/graphics/sdl_surface.h"
#include "platform/graphics/sdl_typeface.h"

namespace platform {

std::optional<engine::Resolution> SdlMediaDecoder::MeasureImage(std::string_view bytes) const {
    // SDL2_image cannot read a header alone. Everything baked is WebP, so only downloads are decoded to be measured.
    engine::Resolution size;
    if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &size.width, &size.height)) {
        return size;
    }
    if (const auto image = DecodeImage(bytes)) return engine::Resolution{image->width, image->height};
    return std::nullopt;
}

std::optional<engine::Image> SdlMediaDecoder::DecodeImage(std::string_view bytes) const {
    // Loading a codec on first use is not safe across threads.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_WEBP | IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return ToImage(Surface(IMG_Load_RW(stream, SDL_TRUE)));
}

std::unique_ptr<engine::Typeface> SdlMediaDecoder::OpenTypeface(std::string_view fileName) const {
    return OpenInstalledTypeface(fileName);
}

void SavePng(const engine::Image& image, const std::filesystem::path& path) {
    const Surface surface = ToSurface(image);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

}  // namespace platform
