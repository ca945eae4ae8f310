#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/io/display.h"

namespace engine {

/// A glyph as white pixels, and where their lower-left corner lies from the pen on the baseline.
struct GlyphImage {
    Image image;
    int left = 0;
    int bottom = 0;
};

/// The outlines of one font file. Distances are in ems, so they hold at every size.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual bool Has(char32_t character) const = 0;
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    virtual GlyphImage Rasterize(char32_t character, int pixelsPerEm) = 0;
};

/// Reads picture and font files. None of it needs a window or a graphics context.
class MediaDecoder {
public:
    virtual ~MediaDecoder() = default;

    virtual std::optional<Resolution> MeasureImage(std::string_view bytes) const = 0;
    /// May be called from several threads at once.
    virtual std::optional<Image> DecodeImage(std::string_view bytes) const = 0;
    /// Opens an installed font by its file name; null when there is none.
    virtual std::unique_ptr<Typeface> OpenTypeface(std::string_view fileName) const = 0;
};

const MediaDecoder& GetMediaDecoder();

}  // namespace engine
