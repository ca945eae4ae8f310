/*
 * Picks a typeface for each character, and turns characters into placed, textured rectangles on
 * the shared glyph sheet. Metrics are looked up once per character and kept. Glyphs are cached by
 * character, size and spread, but only for as long as the sheet's generation stays the same, since
 * other users of the sheet can move it on too. GlyphOf ties the steps together: it rasterizes,
 * spreads, adds to the sheet and converts pixels to ems and texture coordinates.
 */
#include "engine/graphics/font.h"

#include "engine/core/log.h"
#include "engine/data/schema.h"
#include "engine/graphics/drawing/glyph_sheet.h"
#include "engine/graphics/material.h"
#include "engine/graphics/media_decoder.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct FontRecipe {
    static void Describe(Schema<FontRecipe>& schema) { schema.Required("faces", &FontRecipe::faces); }

    std::vector<std::string> faces;
};

/// The glyph stamped with a round pen of that radius, inside a clear border that keeps filtering off its neighbours.
GlyphImage Spread(const GlyphImage& glyph, int radius) {
    const int margin = radius + 1;
    GlyphImage spread{{glyph.image.width + 2 * margin, glyph.image.height + 2 * margin, {255, 255, 255, 0}},
                      glyph.left - margin,
                      glyph.bottom - margin};
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The pen's edge is softened by distance. At radius 2, offset (2, 0) weighs 256, (2,
            // 1) about 196 and (2, 2) about 44; radius 0 copies the glyph unchanged.
            const int weight = RoundToInt(256 * Clamp01(static_cast<float>(margin) - glm::length(Vec2(dx, dy))));
            for (int y = 0; weight > 0 && y < glyph.image.height; ++y) {
                for (int x = 0; x < glyph.image.width; ++x) {
                    std::uint8_t& alpha = spread.image.At(x + margin + dx, y + margin + dy).a;
                    // The strongest stamp wins; adding them up would overflow where they overlap.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(glyph.image.At(x, y).a * weight / 256));
                }
            }
        }
    }
    return spread;
}

}  // namespace

FontPtr Font::Load(Resources& resources, std::string_view name) {
    const DataNode* node = resources.Definition("fonts", name);
    if (!node) return nullptr;
    Decoder decoder(resources);
    FontRecipe recipe;
    Decode(*node, decoder, recipe);
    return std::make_shared<Font>(recipe.faces);
}

Font::Font(const std::vector<std::string>& faceFiles) : material(std::make_shared<Material>("Text")) {
    for (const std::string& file : faceFiles) faces.push_back({file});
    material->SetTexture(GetTexture());
}

// Defined here because the header only declares Typeface, and destroying the faces needs the whole
// type.
Font::~Font() = default;

const TexturePtr& Font::GetTexture() const {
    return WorldLocal<GlyphSheet>().GetTexture();
}

bool Font::Has(char32_t character) {
    const Typeface* typeface = MetricsOf(character).typeface;
    // The typeface may be the fallback, which lacks the character, so it is asked again.
    return typeface && typeface->Has(character);
}

float Font::Kerning(char32_t left, char32_t right) {
    const Typeface* typeface = MetricsOf(left).typeface;
    // Kerning exists only within one typeface; a pair from two different ones gets 0.
    return typeface && typeface == MetricsOf(right).typeface ? typeface->Kerning(left, right) : 0;
}

Font::Glyph Font::GlyphOf(char32_t character, int pixelsPerEm, int spread) {
    GlyphSheet& sheet = WorldLocal<GlyphSheet>();
    const std::tuple key(character, pixelsPerEm, spread);
    if (const auto known = glyphs.find(key); known != glyphs.end() && glyphGeneration == sheet.Generation()) {
        return known->second;
    }

    Glyph glyph;
    Typeface* typeface = MetricsOf(character).typeface;
    if (GlyphImage drawn = typeface ? typeface->Rasterize(character, pixelsPerEm) : GlyphImage();
        drawn.image.width > 0) {
        drawn = Spread(drawn, spread);
        // The quad ends in the middle of the border's pixels.
        const Vec2 size = Vec2(drawn.image.width, drawn.image.height) - 1.0f;
        const Vec2 corner = Vec2(drawn.left, drawn.bottom) + 0.5f;
        // The size and corner are read before this line, which moves the image away.
        const Vec2 place = sheet.Add(std::move(drawn.image)) + 0.5f;
        const auto em = static_cast<float>(pixelsPerEm);
        // Read after Add, which may have made the texture higher.
        const Vec2 side(sheet.GetTexture()->Width(), sheet.GetTexture()->Height());
        glyph = {corner / em, (corner + size) / em, place / side, (place + size) / side};
    }
    // A changed generation makes every cached place wrong, so the old glyphs go before this one is
    // stored.
    if (glyphGeneration != sheet.Generation()) glyphs.clear();
    glyphGeneration = sheet.Generation();
    return glyphs[key] = glyph;
}

const Font::Metrics& Font::MetricsOf(char32_t character) {
    const auto [entry, isNew] = metrics.try_emplace(character);
    // Only a new character is searched for. If no typeface is found, the entry keeps null and an
    // advance of 0, and later calls do not search again.
    if (Typeface* typeface = isNew ? TypefaceFor(character) : nullptr) {
        entry->second = {typeface, typeface->Advance(character)};
    }
    return entry->second;
}

Typeface* Font::TypefaceFor(char32_t character) {
    for (Face& face : faces) {
        if (!face.wasOpened) {
            // Set before the attempt, so a missing font is tried and logged only once. Later faces
            // stay unopened until a character is not in the earlier ones.
            face.wasOpened = true;
            face.typeface = GetMediaDecoder().OpenTypeface(face.file);
            if (!face.typeface) LogWarning("The font {} is not installed", face.file);
        }
        if (face.typeface && face.typeface->Has(character)) return face.typeface.get();
    }
    // The list must not be empty here. The result is null if the first face could not be opened.
    return faces.front().typeface.get();  // for its sign of a missing character
}

}  // namespace engine
