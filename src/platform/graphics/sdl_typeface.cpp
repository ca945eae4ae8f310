/*
 * Finds an installed font file by name and serves its metrics and glyph pictures through SDL2_ttf.
 * The search opens a matching file as a typeface that holds two handles on it, one kept at a large
 * fixed size for measuring and one resized for drawing. Metrics come back as fractions of an em,
 * while a rasterized glyph is in pixels, cut down to its ink and placed relative to the pen and
 * baseline.
 */
#include "platform/graphics/sdl_typeface.h"

#include <algorithm>
#include <filesystem>

#include <SDL_ttf.h>

#include "platform/graphics/sdl_surface.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// SDL2_ttf measures in whole pixels, so metrics are read at a size where rounding does not show.
constexpr int kMeasuringPixelsPerEm = 1024;
constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

/// SDL2_ttf counts its users, so each typeface can hold the library open for itself.
struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

using TtfFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

TtfFont OpenUnhinted(const fs::path& path) {
    TtfFont font(TTF_OpenFont(path.c_str(), kMeasuringPixelsPerEm), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// SDL2_ttf renders a glyph into a box as tall as the line.
engine::GlyphImage Trimmed(const engine::GlyphImage& glyph) {
    // The bounds start inside out, so the first inked pixel sets them all. Right and top are
    // exclusive: ink in columns 2 to 5 and rows 4 to 9 gives a 4 by 6 image, moved by 2 and 4.
    int left = glyph.image.width;
    int bottom = glyph.image.height;
    int right = 0;
    int top = 0;
    for (int y = 0; y < glyph.image.height; ++y) {
        for (int x = 0; x < glyph.image.width; ++x) {
            if (glyph.image.At(x, y).a == 0) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + 1);
            top = y + 1;
        }
    }
    // No ink at all, as for a space.
    if (top == 0) return {};

    engine::GlyphImage trimmed{{right - left, top - bottom}, glyph.left + left, glyph.bottom + bottom};
    for (int y = bottom; y < top; ++y) {
        std::copy_n(&glyph.image.At(left, y), right - left, &trimmed.image.At(0, y - bottom));
    }
    return trimmed;
}

class SdlTypeface final : public engine::Typeface {
public:
    explicit SdlTypeface(const fs::path& path) : measuring(OpenUnhinted(path)), drawing(OpenUnhinted(path)) {}

    // Must hold before the other methods are called, since they use the handles unchecked.
    bool IsOpen() const { return measuring && drawing; }

    bool Has(char32_t character) const override { return TTF_GlyphIsProvided32(measuring.get(), character) != 0; }

    float Advance(char32_t character) const override {
        int advance = 0;
        TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 512 pixels gives 0.5 em.
        return static_cast<float>(advance) / kMeasuringPixelsPerEm;
    }

    float Kerning(char32_t left, char32_t right) const override {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring.get(), left, right)) / kMeasuringPixelsPerEm;
    }

    engine::GlyphImage Rasterize(char32_t character, int pixelsPerEm) override {
        if (pixelsPerEm != drawingSize) TTF_SetFontSize(drawing.get(), drawingSize = pixelsPerEm);
        auto image = ToImage(Surface(TTF_RenderGlyph32_Blended(drawing.get(), character, {255, 255, 255, 255})));
        if (!image) return {};

        // The box grows to the left and upwards for a glyph that overhangs it.
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
        // Row 0 is the bottom of the box. An ascent of 15 and a box 20 high put it at -5, five
        // pixels below the baseline.
        const int bottom = std::max(top, TTF_FontAscent(drawing.get())) - image->height;
        return Trimmed({std::move(*image), std::min(left, 0), bottom});
    }

private:
    // Declared before the fonts, so that it starts before they open and quits after they close.
    TtfLibrary library;
    TtfFont measuring;
    TtfFont drawing;
    // The size OpenUnhinted sets, so it must follow that function.
    int drawingSize = kMeasuringPixelsPerEm;
};

}  // namespace

std::unique_ptr<engine::Typeface> OpenInstalledTypeface(std::string_view fileName) {
    for (const char* folder : kFontFolders) {
        // With an error code given, a folder that is missing yields an empty walk instead of an
        // exception.
        std::error_code missingFolder;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missingFolder)) {
            if (entry.path().filename() != fileName) continue;
            // A file that matches but does not open does not end the search.
            if (auto typeface = std::make_unique<SdlTypeface>(entry.path()); typeface->IsOpen()) return typeface;
        }
    }
    return nullptr;
}

}  // namespace platform
