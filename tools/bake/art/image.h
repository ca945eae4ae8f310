#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include <cairo.h>

#include "bake/art/field.h"

namespace bake {

/// Premultiplied ARGB, as cairo draws it.
using Image = Grid<uint32_t>;

inline vec4 Unpack(uint32_t pixel) {
    return vec4(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF, pixel >> 24) * (1 / 255.0f);
}

inline uint32_t Pack(vec4 colour) {
    const float alpha = Saturate(colour.a);
    const auto byte = [&](float value) { return uint32_t(std::lround(std::clamp(value, 0.0f, alpha) * 255)); };
    return byte(alpha) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

inline vec4 Over(vec4 top, vec4 bottom) {
    return top + bottom * (1 - top.a);
}

inline vec4 Sample(const Image& image, vec2 point) {
    return Bilinear(point, [&](int x, int y) { return Unpack(image.Clamped(x, y)); });
}

Field AlphaOf(const Image& image);

/// An image with a place: the pixel of a drawing, y down, at which its top left corner lies.
struct Cel {
    bool operator==(const Cel&) const = default;

    /// The part within a rectangle of the drawing; clear where the rectangle reaches beyond the image.
    Cel Cropped(ivec2 from, ivec2 size) const;
    /// Without clear margins; empty if nothing shows.
    Cel Trimmed() const;
    /// At half the resolution. Corner and size must be even.
    Cel Halved() const;

    Image image;
    ivec2 corner{0};
};

/// Draws onto a cel, in the pixels of its drawing.
class Canvas {
public:
    explicit Canvas(Cel& target);

    /// The transform takes the source's drawing to this one.
    void Draw(const Cel& source, const glm::mat3& transform = glm::mat3(1), float opacity = 1);
    void SavePng(const std::filesystem::path& file) const;

    cairo_t* Context() const { return context.get(); }

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

glm::mat3 Translation(vec2 offset);
glm::mat3 Scaling(vec2 factors);
/// Clockwise, as y points down.
glm::mat3 Rotation(float degrees);

/// How much of a picture may be lost in saving it.
struct Compression {
    float quality = 0;          ///< Of the colours, up to 100; 0 keeps them exactly.
    int alphaStep = 1;          ///< Alpha is rounded to multiples of this, since soft shadows cost as much as colours.
    bool sharpColours = false;  ///< Slow, but keeps small bright details from staining their neighbours.
};

void SaveWebp(const Image& image, Compression compression, const std::filesystem::path& file);

}  // namespace bake
