#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/assets.h"

namespace engine {

class Resources;
class Typeface;

/// A list of typefaces, of which the first that has a character draws it. Distances are in ems.
class Font {
public:
    /// A character's place in the glyph texture, and its rectangle from the pen on the baseline.
    struct Glyph {
        Vec2 min, max;
        Vec2 minUv, maxUv;
    };

    /// An entry of a file under fonts/.
    static FontPtr Load(Resources& resources, std::string_view name);

    explicit Font(const std::vector<std::string>& faceFiles);
    ~Font();

    /// Draws glyphs in `_Color`.
    const MaterialPtr& GetMaterial() const { return material; }
    /// The texture that holds the glyphs. A TextMesh uses it whatever its material's main texture is.
    const TexturePtr& GetTexture() const;

    bool Has(char32_t character);
    float Advance(char32_t character) { return MetricsOf(character).advance; }
    float Kerning(char32_t left, char32_t right);
    /// Made on first use, and grown by `spread` pixels all round.
    Glyph GlyphOf(char32_t character, int pixelsPerEm, int spread);

private:
    struct Face {
        std::string file;
        std::unique_ptr<Typeface> typeface;
        bool wasOpened = false;
    };

    struct Metrics {
        Typeface* typeface = nullptr;
        float advance = 0;
    };

    const Metrics& MetricsOf(char32_t character);
    Typeface* TypefaceFor(char32_t character);

    std::vector<Face> faces;
    MaterialPtr material;
    std::unordered_map<char32_t, Metrics> metrics;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    int glyphGeneration = 0;
};

}  // namespace engine
