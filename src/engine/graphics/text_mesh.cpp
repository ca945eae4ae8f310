/*
 * Lays text out in ems around its centre, then builds glyph quads for the size it has on screen.
 * LayOut fills the letters, the em and the bounds; Submit turns them into meshes through
 * BuildGlyphs and adds shadow, outline and fill to the draw list. Two caches depend on each other:
 * a changed property clears isLaidOut, and a new layout sets pixelsPerEm to 0, which makes the
 * next visible Submit rebuild the meshes.
 */
#include "engine/graphics/text_mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utf8.h>

#include "engine/data/schema.h"
#include "engine/graphics/drawing/draw_list.h"
#include "engine/graphics/drawing/glyph_sheet.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kLineHeightEms = 1.25f;
/// Puts capitals in the middle of their line.
constexpr float kBaselineBelowMiddleEms = 0.37f;

/// Glyphs fall between pixels, and stay sharp there only if they have detail to spare.
constexpr float kOversampling = 1.35f;
/// Sizes come in steps, so that a text that grows or pulses does not need new glyphs in every frame.
constexpr float kSizesPerOctave = 3;
constexpr float kMinPixelsPerEm = 8;
constexpr float kMaxPixelsPerEm = 200;

// Rounds up to the next of three sizes per doubling. For 20 pixels, 27 are wanted; log2 is about
// 4.75, times 3 is 14.3, raised to 15, which gives 2^5 = 32. Clamping comes first, so a size of 0
// never reaches the logarithm, and the top step comes out at 203, slightly above the limit.
int GlyphSizeFor(float pixelsOnScreen) {
    const float wanted = Clamp(pixelsOnScreen * kOversampling, kMinPixelsPerEm, kMaxPixelsPerEm);
    return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave));
}

}  // namespace

void TextMesh::Describe(Schema<TextMesh>& schema) {
    schema.Extends<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("maxWidth", &TextMesh::maxWidth)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("outline", &TextMesh::outline)
        .Field("outlineWidth", &TextMesh::outlineWidth)
        .Field("shadow", &TextMesh::shadow)
        .Field("shadowOffset", &TextMesh::shadowOffset);
}

// Stores the standard font in the field. InkBounds and BuildGlyphs read the field directly, which
// works because letters exist only after LayOutLine has called this.
const FontPtr& TextMesh::GetFont() {
    if (!font) font = LoadResource<Font>("Standard");
    if (!font) throw DataError("there is no font \"Standard\"");
    return font;
}

Bounds TextMesh::LocalBounds() {
    if (!isLaidOut) LayOut();
    return bounds;
}

Bounds TextMesh::InkBounds() {
    constexpr int kMeasuringPixelsPerEm = 64;
    if (!isLaidOut) LayOut();
    // The spread is in whole pixels, at least 1: 0.08 ems at 64 pixels gives 5.
    const int spread = outline ? std::max(RoundToInt(outlineWidth * kMeasuringPixelsPerEm), 1) : 0;
    std::vector<Vec3> corners;
    for (const auto& [character, pen] : letters) {
        const Font::Glyph glyph = font->GlyphOf(character, kMeasuringPixelsPerEm, spread);
        if (glyph.min == glyph.max) continue;
        corners.emplace_back(bounds.Center() + Vec3((pen + glyph.min) * em, 0));
        corners.emplace_back(bounds.Center() + Vec3((pen + glyph.max) * em, 0));
    }
    return corners.empty() ? bounds : Bounds::Of(corners);
}

void TextMesh::Submit(DrawList& list) {
    const Mat4 toWorld = ToWorld();
    // LocalBounds must come first, since it brings the letters and the em up to date.
    if (!list.Sees(LocalBounds(), toWorld) || letters.empty()) return;

    // The longer axis decides, so that a text stretched one way has enough pixels in that
    // direction.
    const float stretch = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    const int wanted = GlyphSizeFor(std::abs(em) * stretch * list.PixelsPerUnit());
    const GlyphSheet& sheet = WorldLocal<GlyphSheet>();
    if (pixelsPerEm != wanted || glyphGeneration != sheet.Generation()) {
        pixelsPerEm = wanted;
        // Noted before the glyphs are made: should making them change the generation, the next
        // Submit builds again.
        glyphGeneration = sheet.Generation();
        BuildGlyphs(fillMesh, 0);
        if (outline) BuildGlyphs(outlineMesh, std::max(RoundToInt(outlineWidth * static_cast<float>(wanted)), 1));
    }

    Texture* glyphs = sheet.GetTexture().get();
    const Material* first = SharedMaterial().get();
    if (shadow) {
        // The shift is applied in the text's own axes, so the shadow turns with it. With an em of
        // 16 the default offset is 0.64 right and 0.96 down.
        const Mat4 shifted = glm::translate(toWorld, Vec3(shadowOffset * em, 0));
        list.Add({outline ? &outlineMesh : &fillMesh, first, glyphs, shadow}, shifted);
    }
    if (outline) list.Add({&outlineMesh, first, glyphs, outline}, toWorld);
    for (const MaterialPtr& each : Materials()) list.Add({&fillMesh, each.get(), glyphs}, toWorld);
}

void TextMesh::LayOut() {
    // LayOutLine decodes without checks and could run past the end of broken UTF-8.
    if (!utf8::is_valid(text)) text = utf8::replace_invalid(text);
    letters.clear();

    const float lineStep = kLineHeightEms * lineSpacing;
    const float lineCount = static_cast<float>(std::ranges::count(text, '\n') + 1);
    Vec2 size(0, text.empty() ? 0 : kLineHeightEms + (lineCount - 1) * lineStep);
    // Two lines at normal spacing are 2.5 ems high, so the baselines lie at 0.255 and -0.995.
    float baseline = (size.y - kLineHeightEms) / 2 - kBaselineBelowMiddleEms;
    for (std::size_t start = 0; start < text.size(); baseline -= lineStep) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        size.x = std::max(size.x, LayOutLine(std::string_view(text).substr(start, end - start), baseline));
        start = end + 1;
    }
    // LayOutLine aligned each line to x = 0; this centres the whole block. At a width of 10 ems,
    // left-aligned letters move by -5, centred ones by 0 and right-aligned ones by 5.
    for (Letter& letter : letters) letter.pen.x += size.x * (static_cast<float>(alignment) - 1) / 2;

    em = fontSize * characterSize;
    // Shrinking the em scales height as well as width: 20 ems at 16 units are 320 wide, and a
    // limit of 160 makes the em 8.
    if (maxWidth > 0 && size.x * em > maxWidth) em = maxWidth / size.x;
    const Vec2 center = AnchorToCenter(anchor, size * em);
    bounds = {Vec3(center - size * em / 2.0f, 0), Vec3(center + size * em / 2.0f, 0)};
    isLaidOut = true;
    pixelsPerEm = 0;
}

/// Puts the line's aligned edge, or its middle, at x = 0 and gives its width.
float TextMesh::LayOutLine(std::string_view line, float baseline) {
    Font& face = *GetFont();
    const std::size_t first = letters.size();
    float width = 0;
    for (auto next = line.begin(); next != line.end();) {
        const char32_t character = utf8::unchecked::next(next);
        // Control characters such as tabs and carriage returns take no space, and kerning passes
        // over them.
        if (character < U' ') continue;
        // No kerning with the last letter of the line before.
        if (letters.size() > first) width += face.Kerning(letters.back().character, character);
        letters.push_back({character, {width, baseline}});
        width += face.Advance(character);
    }
    for (Letter& letter : std::span(letters).subspan(first)) letter.pen.x -= width * static_cast<float>(alignment) / 2;
    return width;
}

// Uses the pixelsPerEm that Submit has just set. The spread is in pixels, 0 for the plain fill.
void TextMesh::BuildGlyphs(Mesh& mesh, int spread) {
    const Vec2 center = bounds.Center();
    mesh.Clear();
    for (const auto& [character, pen] : letters) {
        const Font::Glyph glyph = font->GlyphOf(character, pixelsPerEm, spread);
        // Glyphs without area, such as a space, need no quad; their advance is already in the
        // pens.
        if (glyph.min == glyph.max) continue;
        mesh.AddQuad(center + (pen + glyph.min) * em, center + (pen + glyph.max) * em, glyph.minUv, glyph.maxUv);
    }
}

}  // namespace engine
