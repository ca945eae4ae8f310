/*
 * Holds a picture as encoded file bytes, as decoded pixels or as a blank that has only a size.
 * Load and FromBytes merely measure the file, and Decoded does the costly work later. Pixels keeps
 * its result, while Survey returns it to the caller and keeps only the coverage.
 */
#include "engine/graphics/texture.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/graphics/media_decoder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Fills a picture whose file could be measured but not decoded.
constexpr Pixel kUndecodable{255, 0, 255, 255};

/// A picture's scale is the first line of the atlas that is baked beside it.
float PixelsPerUnitOf(const Resources& resources, std::string_view name) {
    std::istringstream atlas(resources.ReadFile(fmt::format("art/{}.sprite", name)).value_or(""));
    std::string word;
    float scale = 0;
    // A missing file, another first word or a scale not above 0 gives 1, as NaturalSize divides by
    // it. With `scale 100`, 200 pixels span 2 units.
    return atlas >> word >> scale && word == "scale" && scale > 0 ? scale : 1;
}

}  // namespace

const MediaDecoder& GetMediaDecoder() {
    return *World::Current().GetServices().media;
}

TexturePtr Texture::Load(Resources& resources, std::string_view name) {
    const std::string path = fmt::format("art/{}.webp", name);
    auto bytes = resources.ReadFile(path);
    if (!bytes) return nullptr;
    TexturePtr texture = FromBytes(std::move(*bytes));
    // A missing file gives null, but one that cannot be measured is an error.
    if (!texture) throw DataError(path + ": not a picture");
    texture->pixelsPerUnit = PixelsPerUnitOf(resources, name);
    return texture;
}

TexturePtr Texture::FromBytes(std::string bytes) {
    const auto size = GetMediaDecoder().MeasureImage(bytes);
    if (!size) return nullptr;
    TexturePtr texture = Blank(*size);
    texture->encoded = std::move(bytes);
    // Kept so that later decoding need not ask for the current world.
    texture->decoder = &GetMediaDecoder();
    return texture;
}

TexturePtr Texture::FromImage(Image image) {
    TexturePtr texture = Blank({image.width, image.height});
    texture->pixels = std::move(image);
    return texture;
}

TexturePtr Texture::Blank(Resolution size) {
    return std::make_shared<Texture>(size);
}

void Texture::Resize(Resolution newSize) {
    size = newSize;
    // The device's copy and the waiting patches were made for the old size.
    onDevice.reset();
    patches.clear();
}

const Image& Texture::Pixels() {
    if (!pixels) pixels = Decoded();
    return *pixels;
}

Color Texture::ColorAt(int x, int y) {
    const Pixel pixel = Pixels().At(Clamp(x, 0, size.width - 1), Clamp(y, 0, size.height - 1));
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Image Texture::Survey() {
    // Pixels already kept are copied, which spares a second decoding.
    Image image = pixels ? *pixels : Decoded();
    coverage = Coverage::Of(image);
    return image;
}

Image Texture::Decoded() const {
    if (encoded.empty()) return {size.width, size.height};
    auto image = decoder->DecodeImage(encoded);
    return image ? std::move(*image) : Image(size.width, size.height, kUndecodable);
}

}  // namespace engine
