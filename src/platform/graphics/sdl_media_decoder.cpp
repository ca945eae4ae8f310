#include "platform/graphics/sdl_media_decoder.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <SDL_image.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <webp/decode.h>

#include "platform/graphics/sdl_surface.h"
#include "platform/graphics/sdl_typeface.h"

namespace platform {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint32_t kPngLargestSide = 0x7fffffff;  // the format's own limit, which an int holds

bool IsPng(std::string_view bytes) {
    return bytes.starts_with(kPngSignature);
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

/// A PNG file opens with its header chunk, which gives the size. SDL2_image cannot read that alone.
std::optional<engine::Resolution> MeasurePng(std::string_view bytes) {
    // After the signature: the chunk's length, its type, the width, the height and five bytes more.
    constexpr std::size_t kLengthAt = 8, kTypeAt = 12, kWidthAt = 16, kHeightAt = 20, kHeaderEnd = 29;
    constexpr std::uint32_t kHeaderLength = 13;
    if (!IsPng(bytes) || bytes.size() < kHeaderEnd || BigEndianAt(bytes, kLengthAt) != kHeaderLength ||
        bytes.substr(kTypeAt, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndianAt(bytes, kWidthAt), height = BigEndianAt(bytes, kHeightAt);
    if (width == 0 || height == 0 || width > kPngLargestSide || height > kPngLargestSide) return std::nullopt;
    return engine::Resolution{static_cast<int>(width), static_cast<int>(height)};
}

/// Pixels for a picture to be decoded into. Faulting in a large picture's memory a small page at a time costs about a
/// fifth of its decoding, which a first frame waits for, so its whole huge pages are asked for as such.
engine::Image BlankImage(int width, int height) {
    constexpr std::uintptr_t kHugePageBytes = std::uintptr_t{2} << 20;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(count);
    const auto start = reinterpret_cast<std::uintptr_t>(image.pixels.data());
    const std::uintptr_t first = (start + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const std::uintptr_t last = (start + count * sizeof(engine::Pixel)) & ~(kHugePageBytes - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    image.pixels.resize(count);
    return image;
}

/// Everything baked is WebP. Decoding it straight into the image, bottom row first, saves the copies through a surface.
std::optional<engine::Image> DecodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK ||
        config.input.has_animation) {
        return std::nullopt;
    }
    engine::Image image = BlankImage(config.input.width, config.input.height);
    config.options.flip = 1;
    // Filtering beside the decoding takes up to half off the time of a large picture, which a first frame waits for.
    config.options.use_threads = 1;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(image.pixels.data());
    config.output.u.RGBA.stride = image.width * static_cast<int>(sizeof(engine::Pixel));
    config.output.u.RGBA.size = image.pixels.size() * sizeof(engine::Pixel);
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) return std::nullopt;
    return image;
}

}  // namespace

std::optional<engine::Resolution> SdlMediaDecoder::MeasureImage(std::string_view bytes) const {
    // Everything baked is WebP, and downloads are PNG. Their headers are read alone, since a hostile download may claim
    // more pixels than there is memory. A picture in another format is decoded to be measured.
    engine::Resolution size;
    if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &size.width, &size.height)) {
        return size;
    }
    if (IsPng(bytes)) return MeasurePng(bytes);
    if (const auto image = DecodeImage(bytes)) return engine::Resolution{image->width, image->height};
    return std::nullopt;
}

std::optional<engine::Image> SdlMediaDecoder::DecodeImage(std::string_view bytes) const {
    if (auto image = DecodeWebp(bytes)) return image;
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
