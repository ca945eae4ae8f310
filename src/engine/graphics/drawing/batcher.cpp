/*
 * Collects shapes into batches of triangles, and on a flush removes what later opaque quads hide
 * before it draws them in order. Add works out a shape's colours, places its corners in clip space
 * and picks one of three ways to cut it into triangles, and each of these ends in Place, which
 * finds a batch for them. The corners, the piece and the other scratch lists are members that each
 * call overwrites, so the steps depend on their order. Pixel areas count both ends and are rounded
 * outward where overlap matters, but inward where something is to be hidden.
 */
#include "engine/graphics/drawing/batcher.h"

#include <cmath>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace engine {
namespace {

/// Below this, cutting a quad up costs more in draw calls than it saves in pixels.
constexpr float kLargeQuadPixels = 200 * 200;
// Each visible repeat of a texture gets its own set of patches, so this bounds the vertices that
// one quad can turn into.
constexpr float kMaxRepeatsToCut = 64;
constexpr float kUvTolerance = 1e-4f;
constexpr float kClipTolerance = 1e-5f;
/// More than the fraction of a pixel to which a rasterizer rounds a vertex's place.
constexpr float kPixelSlack = 1.0f / 64;
/// Past this, finding a batch to join costs more than the calls it saves.
constexpr std::size_t kMostWaitingBatches = 48;
/// Smaller covers would cut what lies behind into more triangles than the pixels that they spare are worth.
constexpr int kLeastCoverPixels = 48;

// The colours that a shape's vertices start from, before the mesh's own colours are worked in.
struct Ink {
    Color tint;
    Color added;
};

// Only alpha is clamped here, and ToPixel clamps the rest later. For example (1, 0.5, 0, 0.5)
// becomes (0.5, 0.25, 0, 0.5).
Color Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

Pixel ToPixel(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Reads the material's colour by the role that its shader gives it. Under Transparency an alpha of
// 0.25 means three quarters visible: the tint is 0.75 in every channel and the added colour is
// scaled by 0.75. A recolor replaces both, with the square of the tint's alpha, so at 0.5 it is
// drawn at 0.25.
Ink InkOf(const Shape& shape) {
    const Material& material = *shape.material;
    const Color color = material.GetColor();
    Ink ink{Premultiplied(color)};
    switch (material.GetShader().Role()) {
        case ColorRole::Tint: break;
        // In premultiplied blending an alpha of zero adds the colour to what lies behind without
        // dimming it.
        case ColorRole::Light: ink.tint.a = 0; break;
        case ColorRole::Transparency:
            ink.tint = Premultiplied(kWhite.WithAlpha(1 - color.a));
            ink.added = color.WithAlpha(0) * ink.tint.a;
            break;
        case ColorRole::Added:
            ink.tint = Premultiplied(material.GetColor(kMultiplyColor));
            ink.added = color.WithAlpha(0) * ink.tint.a;
            break;
    }
    // An outline fades faster than its letters, or it would show through them.
    return shape.recolor ? Ink{Premultiplied(*shape.recolor) * (ink.tint.a * ink.tint.a)} : ink;
}

bool IsInvisible(const Material& material, const Ink& ink) {
    const Shader& shader = material.GetShader();
    // The test is made after rounding to bytes, and on all four channels: a Light tint has no
    // alpha but still shows through its colours.
    if (shader.IsPlain()) return ToPixel(ink.tint) == Pixel();
    return !shader.Switch().empty() && material.GetFloat(shader.Switch()) == 0;
}

// Null stands for a plain shader, whose colour is already in the vertices. Two different materials
// may still match, if they share the shader and hold equal values for each uniform. A shader that
// reads the screen matches nothing, not even its own material.
bool DrawAlike(const Material* a, const Material* b) {
    if (!a || !b) return a == b;
    const Shader& shader = a->GetShader();
    return &shader == &b->GetShader() && !shader.ReadsScreen() &&
           std::ranges::all_of(shader.Uniforms(),
                               [&](const auto& uniform) { return *a->Find(uniform.name) == *b->Find(uniform.name); });
}

Vec2 OnScreen(const Vertex& vertex) {
    return glm::clamp(Vec2(vertex.position), -1.0f, 1.0f);
}

/// The vertex of an upright quad at which its main texture has that coordinate.
Vertex VertexAt(Vec2 uv, const Vertex& low, const Vertex& high) {
    // The division needs a texture that changes along both axes, which IsLargeUprightQuad has made
    // sure of by refusing zero repeats.
    const Vec2 t = (uv - low.uv) / (high.uv - low.uv);
    const Vec2 position = Vec2(low.position) + Vec2(high.position - low.position) * t;
    return {Vec3(position, low.position.z), uv, low.meshUv + (high.meshUv - low.meshUv) * t, low.tint, low.added};
}

/// The least and the greatest texture coordinate of the part of an upright quad that is on screen.
std::pair<Vec2, Vec2> VisibleUvs(const Vertex& low, const Vertex& high) {
    // A quad from −2 to 2 in clip space with coordinates 0 to 1 has 0.25 per unit, so the visible
    // part runs from 0.25 to 0.75. The final min and max put mirrored pictures in order too.
    const Vec2 uvPerClip = (high.uv - low.uv) / Vec2(high.position - low.position);
    const Vec2 a = low.uv + (OnScreen(low) - Vec2(low.position)) * uvPerClip;
    const Vec2 b = high.uv + (OnScreen(high) - Vec2(high.position)) * uvPerClip;
    return {glm::min(a, b), glm::max(a, b)};
}

/// Every pixel of it is opaque, as far as its survey tells.
bool IsWhollySolid(const Texture& texture) {
    const auto& coverage = texture.GetCoverage();
    if (!coverage || !coverage->translucent.empty() || coverage->solid.size() != 1) return false;
    const PixelRect& solid = coverage->solid.front();
    return solid.x == 0 && solid.y == 0 && solid.width == texture.Width() && solid.height == texture.Height();
}

}  // namespace

// Add calls this before it reads the texture's coverage. A blank texture has no picture to survey,
// so it goes to the device without one.
void MakeResident(Texture& texture, RenderDevice& device) {
    if (texture.onDevice) return;
    if (texture.IsBlank()) return device.Upload(texture, nullptr);
    Image image = texture.Survey();
    device.Prepare(image);
    device.Upload(texture, &image);
}

void Batcher::Add(const Shape& shape, const Mat4& toClip) {
    const Material& material = *shape.material;
    const Shader& shader = material.GetShader();
    const Ink ink = InkOf(shape);
    if (IsInvisible(material, ink)) return;

    // Plain materials are left out of the state, so shapes whose plain materials differ only in
    // colour can share a call. A texture on the shape itself goes before the material's.
    const DrawState state{.material = shader.IsPlain() ? nullptr : &material,
                          .texture = shape.texture ? shape.texture : material.Find(kMainTexture)->texture.get()};
    if (state.texture) MakeResident(*state.texture, device);
    PlaceCorners(shape, toClip, ink.tint, ink.added);

    // One corner can speak for all because isOpaque is only used once IsLargeUprightQuad has
    // refused meshes with colours of their own.
    const bool isOpaque = shader.IsPlain() && corners.front().tint.a == 255;
    if (shader.IsTrimmed() && state.texture && state.texture->GetCoverage() && IsLargeUprightQuad(*shape.mesh)) {
        AddCovered(state, isOpaque);
    } else if (!state.texture && isOpaque && IsLargeUprightQuad(*shape.mesh)) {
        AddSolidQuad(state);
    } else {
        AddTriangles(shape.mesh->Triangles(), state);
    }
}

// Accepts only what replaces every pixel beneath it: a plain shader, no texture or a wholly solid
// one, full alpha, nothing added, and a large upright quad. Flush keeps these covers, and they
// last until ForgetLaterCovers or until Place discards them for a shader that reads the screen.
void Batcher::AddLaterCover(const Shape& shape, const Mat4& toClip) {
    const Material& material = *shape.material;
    if (!material.GetShader().IsPlain()) return;
    const Ink ink = InkOf(shape);
    Texture* texture = shape.texture ? shape.texture : material.Find(kMainTexture)->texture.get();
    if (texture && !IsWhollySolid(*texture)) return;
    PlaceCorners(shape, toClip, ink.tint, ink.added);
    if (corners.front().tint.a != 255 || corners.front().added != Pixel() || !IsLargeUprightQuad(*shape.mesh)) return;
    // A corner beyond the near or far plane would have part of the quad clipped away, and what
    // lies beneath would show there.
    if (!std::ranges::all_of(corners, [](const Vertex& corner) { return std::abs(corner.position.z) <= 1; })) return;
    // PixelsReplacedBy reads the first and third vertex as opposite corners, as in the quads of a
    // piece.
    const Vertex quad[] = {corners[0], corners[1], corners[2]};
    laterCovers.push_back(PixelsReplacedBy(quad));
}

void Batcher::Flush() {
    // This must come first, while the pieces' ends still match the vertices. Afterwards they no
    // longer do, but resetting the count retires the batches, and Place clears each one before it
    // is used again.
    DropHidden();
    for (std::size_t i = 0; i < waiting; ++i) Draw(batches[i]);
    waiting = 0;
}

void Batcher::Draw(const Batch& batch) {
    const std::vector<Vertex>& vertices = batch.vertices;
    // DropHidden may have emptied a batch, which then costs no call and is not counted.
    if (vertices.empty()) return;
    device.Draw(batch.state, vertices);
    ++stats.drawCalls;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vec2 a = OnScreen(vertices[i + 1]) - OnScreen(vertices[i]);
        const Vec2 b = OnScreen(vertices[i + 2]) - OnScreen(vertices[i]);
        // The cross product is twice the triangle's area, and a clip unit is half the viewport on
        // each axis, hence 2 · 2 · 2 = 8. A full-screen quad has two triangles with a product of
        // 4, each half the viewport's pixels.
        stats.pixelsFilled += std::abs(a.x * b.y - a.y * b.x) * viewport.x * viewport.y / 8;
    }
}

void Batcher::PlaceCorners(const Shape& shape, const Mat4& toClip, Color tint, Color added) {
    const auto vertices = shape.mesh->Vertices();
    const auto uvs = shape.mesh->Uvs();
    const auto colors = shape.mesh->Colors();
    const Vec2 scale = shape.material->TextureScale();
    const Vec2 offset = shape.material->TextureOffset();

    const bool isPlanar = shape.material->GetShader().IsPlanar();

    Vertex corner{.tint = ToPixel(tint), .added = ToPixel(added)};
    corners.clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The fourth component is dropped without a division, which is right for orthographic
        // matrices, where it stays 1.
        corner.position = toClip * Vec4(vertices[i], 1);
        corner.meshUv = i < uvs.size() ? uvs[i] : Vec2();
        corner.uv = corner.meshUv * scale + offset;
        // Planar shaders get the vertex's place in the mesh instead of its texture coordinate.
        if (isPlanar) corner.meshUv = vertices[i];
        if (i < colors.size()) {
            corner.tint = ToPixel(tint * Premultiplied(colors[i]));
            // The vertex's own colour changes only the tint. The added colour just fades with its
            // alpha.
            corner.added = ToPixel(added * colors[i].a);
        }
        corners.push_back(corner);
    }
}

// Judges the corners that PlaceCorners left behind, so that must have run for the same mesh. They
// must go round from the low corner by way of its column neighbour, at one depth. Size counts only
// what is on screen: 300 by 150 pixels pass, 300 by 100 do not.
bool Batcher::IsLargeUprightQuad(const Mesh& mesh) const {
    if (corners.size() != 4 || mesh.Triangles().size() != 6 || !mesh.Colors().empty()) return false;
    const Vertex& low = corners[0];
    const Vertex& high = corners[2];
    const Vec2 pixels = glm::abs(OnScreen(high) - OnScreen(low)) * viewport / 2.0f;
    if (pixels.x * pixels.y < kLargeQuadPixels) return false;

    const auto isCorner = [&](const Vertex& corner, const Vertex& column, const Vertex& row) {
        return glm::distance(corner.position, Vec3(column.position.x, row.position.y, low.position.z)) <
                   kClipTolerance &&
               corner.uv == Vec2(column.uv.x, row.uv.y);
    };
    const auto [minUv, maxUv] = VisibleUvs(low, high);
    // A visible part of 2.5 by 3 repeats counts as 3 × 3 = 9. Zero means that the texture does not
    // change along an axis, as in a mesh without coordinates, and such quads are refused because
    // VertexAt would divide by zero.
    const Vec2 repeats = glm::ceil(maxUv - minUv);
    return isCorner(corners[1], high, low) && isCorner(corners[2], high, high) && isCorner(corners[3], low, high) &&
           repeats.x * repeats.y > 0 && repeats.x * repeats.y <= kMaxRepeatsToCut;
}

/// Draws only the parts of the quad where its picture shows, in calls that no other colour joins: one colour throughout
/// a call is what lets a software renderer take its fastest way.
void Batcher::AddCovered(DrawState state, bool isOpaque) {
    const Coverage& coverage = *state.texture->GetCoverage();
    AddPatches(coverage.translucent, state);
    // The solid patches can replace what is behind them only if the tint is opaque as well. A
    // faded shape blends them too, and they then hide nothing.
    state.blends = !isOpaque;
    AddPatches(coverage.solid, state);
}

/// A plain colour, drawn like the solid part of a picture so that it hides what lies behind it.
void Batcher::AddSolidQuad(DrawState state) {
    piece.clear();
    // Six vertices, with opposite corners first and third, is the layout that DropHidden and
    // AddUnhidden expect of covered pieces. AddPatches keeps to it too.
    for (const int corner : {0, 1, 2, 0, 2, 3}) piece.push_back(corners[corner]);
    state.blends = false;
    Place(state, true);
}

void Batcher::AddPatches(std::span<const PixelRect> patches, const DrawState& state) {
    const Vertex& low = corners[0];
    const Vertex& high = corners[2];
    const auto [minUv, maxUv] = VisibleUvs(low, high);
    const Vec2 textureSize(state.texture->Width(), state.texture->Height());

    piece.clear();
    // Walks the repeats that are on screen. With u visible from 0.5 to 2.5, a patch over the first
    // quarter of the texture is skipped in tile 0, where it ends at 0.25, and kept in tiles 1 and
    // 2.
    for (Vec2 tile = glm::floor(minUv); tile.y < maxUv.y; ++tile.y) {
        for (tile.x = std::floor(minUv.x); tile.x < maxUv.x; ++tile.x) {
            for (const auto& [x, y, width, height] : patches) {
                const Vec2 from = glm::max(tile + Vec2(x, y) / textureSize, minUv);
                const Vec2 to = glm::min(tile + Vec2(x + width, y + height) / textureSize, maxUv);
                if (from.x >= to.x || from.y >= to.y) continue;
                for (const Vec2& uv : {from, {to.x, from.y}, to, from, to, {from.x, to.y}}) {
                    // The position is found from the full coordinate, and only then is the tile
                    // taken off, so that each patch samples within a single copy of the texture.
                    piece.emplace_back(VertexAt(uv, low, high)).uv -= tile;
                }
            }
        }
    }
    Place(state, true);
}

void Batcher::AddTriangles(std::span<const int> triangles, DrawState state) {
    // A picture that is shown only once is clamped, or its opposite edge would bleed in.
    for (const Vertex& corner : corners) {
        // True outside 0 to 1 by more than the tolerance: 1.00005 is taken for a rounding error
        // and stays clamped, while 1.5 repeats.
        state.repeatsU |= std::abs(corner.uv.x - 0.5f) > 0.5f + kUvTolerance;
        state.repeatsV |= std::abs(corner.uv.y - 0.5f) > 0.5f + kUvTolerance;
    }
    piece.clear();
    // A negative index turns into a huge unsigned number and fails as well. This test must go
    // before the next, which reads the corner.
    const auto exists = [&](int index) { return static_cast<std::size_t>(index) < corners.size(); };
    // Only a triangle with all three corners in front of the near plane is dropped; one that
    // crosses it is kept.
    const auto isTooNear = [&](int index) { return corners[index].position.z < -1; };
    for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
        const auto triangle = triangles.first<3>();
        if (!std::ranges::all_of(triangle, exists) || std::ranges::all_of(triangle, isTooNear)) continue;
        for (const int index : triangle) piece.push_back(corners[index]);
    }
    Place(state, false);
}

void Batcher::Place(const DrawState& state, bool isCovered) {
    if (piece.empty()) return;
    // Such a shader may read pixels beyond its own triangles, so nothing is drawn out of order around it.
    if (state.material && state.material->GetShader().ReadsScreen()) {
        // What it reads may lie under a later cover that leaves its own pixels bare, unless that cover hides it all.
        std::erase_if(laterCovers, [&](const Area& cover) { return !IsWholeViewport(cover); });
        Flush();
    }
    if (waiting == kMostWaitingBatches) Flush();

    const Area area = AreaOf(piece);
    std::size_t target = waiting;
    // Searches from the latest batch back and stops at the first that the piece overlaps but
    // cannot join, since going further would draw it beneath that batch. A red piece may thus pass
    // a blue batch to reach an earlier red one only if it touches no blue piece.
    for (std::size_t i = waiting; i-- > 0;) {
        if (Joins(batches[i], state, isCovered)) {
            target = i;
            break;
        }
        if (batches[i].Overlaps(area)) break;
    }
    if (target == waiting) {
        // Batches past the count are reused, which keeps the memory of their lists.
        if (waiting == batches.size()) batches.emplace_back();
        Batch& batch = batches[waiting++];
        batch.state = state;
        batch.keepsOneColour = false;
        batch.isOneColour = true;
        batch.vertices.clear();
        batch.pieces.clear();
        batch.bounds = area;
    }
    Batch& batch = batches[target];
    batch.keepsOneColour |= isCovered;
    // A new batch has no vertices yet, so the piece is compared with its own first vertex.
    batch.isOneColour &= IsOneColour(batch.vertices.empty() ? piece.front() : batch.vertices.front());
    batch.vertices.insert(batch.vertices.end(), piece.begin(), piece.end());
    batch.pieces.push_back({area, batch.vertices.size(), isCovered});
    batch.bounds = batch.bounds.Joined(area);
}

bool Batcher::Joins(const Batch& batch, const DrawState& state, bool isCovered) const {
    DrawState sameMaterial = state;
    // With the materials made equal, the comparison covers the rest of the state, and DrawAlike
    // then compares the materials by content.
    sameMaterial.material = batch.state.material;
    if (sameMaterial != batch.state || !DrawAlike(state.material, batch.state.material)) return false;
    // If either side holds cut-down quads, both must be of one colour, and the same one.
    return !(batch.keepsOneColour || isCovered) || (batch.isOneColour && IsOneColour(batch.vertices.front()));
}

bool Batcher::IsOneColour(const Vertex& first) const {
    return std::ranges::all_of(piece, [&](const Vertex& vertex) {
        return vertex.tint == first.tint && vertex.added == Pixel() && first.added == Pixel();
    });
}

// Rounds outward, so that doubtful pixels count as touched. Edges at 10 and 20 give pixels 10 to
// 19, and a left edge at 10.5, right on a centre, still includes pixel 10.
Batcher::Area Batcher::AreaOf(std::span<const Vertex> vertices) const {
    Vec2 low(1), high(-1);
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, OnScreen(vertex));
        high = glm::max(high, OnScreen(vertex));
    }
    // A pixel is drawn when its centre, half a pixel in, lies within a triangle.
    const Vec2 from = (low + 1.0f) / 2.0f * viewport - 0.5f - kPixelSlack;
    const Vec2 to = (high + 1.0f) / 2.0f * viewport - 0.5f + kPixelSlack;
    return {static_cast<int>(std::ceil(from.x)), static_cast<int>(std::ceil(from.y)),
            static_cast<int>(std::floor(to.x)), static_cast<int>(std::floor(to.y))};
}

bool Batcher::IsWholeViewport(const Area& area) const {
    // Both ends are included, so a viewport 800 pixels wide ends at 799.
    return area.left <= 0 && area.bottom <= 0 && area.right >= static_cast<int>(viewport.x) - 1 &&
           area.top >= static_cast<int>(viewport.y) - 1;
}

bool Batcher::Area::Overlaps(const Area& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
}

Batcher::Area Batcher::Area::Joined(const Area& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

bool Batcher::Batch::Overlaps(const Area& area) const {
    // The joint bounds are a quick first test. They may also span gaps between pieces, so the
    // pieces decide.
    return bounds.Overlaps(area) &&
           std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.area.Overlaps(area); });
}

// Works in two passes, because the covers of later batches must be known before anything in an
// earlier one is cut.
void Batcher::DropHidden() {
    covers.clear();
    // The index one past the last waiting batch makes these later than everything in the queue.
    for (const Area& area : laterCovers) covers.push_back({area, waiting, 0});
    for (std::size_t b = 0; b < waiting; ++b) {
        const Batch& batch = batches[b];
        if (batch.state.blends) continue;
        std::size_t begin = 0;
        for (std::size_t p = 0; p < batch.pieces.size(); begin = batch.pieces[p++].end) {
            for (std::size_t quad = begin; quad < batch.pieces[p].end; quad += 6) {
                const Area area = PixelsReplacedBy(&batch.vertices[quad]);
                // With both ends included, a difference of 48 means 49 pixels. The test also drops
                // areas that came out empty.
                if (area.right - area.left >= kLeastCoverPixels && area.top - area.bottom >= kLeastCoverPixels) {
                    covers.push_back({area, b, p});
                }
            }
        }
    }
    if (covers.empty()) return;

    for (std::size_t b = 0; b < waiting; ++b) {
        Batch& batch = batches[b];
        kept.clear();
        std::size_t begin = 0;
        for (std::size_t p = 0; p < batch.pieces.size(); begin = batch.pieces[p++].end) {
            const Piece& piece = batch.pieces[p];
            if (!IsHidden(piece.area, b, p)) {
                if (!piece.isCovered) {
                    kept.insert(kept.end(), batch.vertices.begin() + begin, batch.vertices.begin() + piece.end);
                    continue;
                }
                for (std::size_t quad = begin; quad < piece.end; quad += 6) AddUnhidden(&batch.vertices[quad], b, p);
            }
        }
        // From here on the pieces' ends no longer fit this batch's vertices, so nothing may look
        // them up again before the batch is cleared.
        std::swap(batch.vertices, kept);
    }
}

/// Cuts away, one after the other, the blocks of pixels that later covers replace, at the borders between pixels.
void Batcher::AddUnhidden(const Vertex* quad, std::size_t batch, std::size_t piece) {
    const Vertex& low = quad[0];
    const Vertex& high = quad[2];
    parts.assign(
        1, {glm::min(Vec2(low.position), Vec2(high.position)), glm::max(Vec2(low.position), Vec2(high.position))});
    bool isCut = false;
    const auto toClip = [&](Vec2 pixel) { return pixel / viewport * 2.0f - 1.0f; };
    for (const Cover& cover : covers) {
        // Covers of later passes only leave out what lies wholly under them: cutting would shift its texels.
        if (cover.batch < batch || (cover.batch == batch && cover.piece <= piece) || cover.batch == waiting) continue;
        const Vec2 from = toClip(Vec2(cover.area.left, cover.area.bottom));
        // The area names its last pixel, so its far border lies one further on.
        const Vec2 to = toClip(Vec2(cover.area.right + 1, cover.area.top + 1));
        // Going backwards lets parts be erased and appended without skipping any. The new ones lie
        // outside this cover and need no second look.
        for (std::size_t i = parts.size(); i-- > 0;) {
            const auto [a, b] = parts[i];
            if (from.x >= b.x || to.x <= a.x || from.y >= b.y || to.y <= a.y) continue;
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            isCut = true;
            // Leaves up to four strips: left and right at full height, below and above only
            // between them. Cutting x 3 to 6, y 4 to 8 out of a square from 0 to 10 leaves 0 to 3
            // and 6 to 10 at the sides, then y 0 to 4 and 8 to 10 in the middle.
            if (a.x < from.x) parts.push_back({a, {from.x, b.y}});
            if (to.x < b.x) parts.push_back({{to.x, a.y}, b});
            const float left = std::max(a.x, from.x), right = std::min(b.x, to.x);
            if (a.y < from.y) parts.push_back({{left, a.y}, {right, from.y}});
            if (to.y < b.y) parts.push_back({{left, to.y}, {right, b.y}});
        }
    }
    // An untouched quad is copied as it is. One that was cut away entirely has no parts left and
    // adds nothing.
    if (!isCut) {
        kept.insert(kept.end(), quad, quad + 6);
        return;
    }
    const auto at = [&](Vec2 position) {
        // The quad's own corners are kept exactly, so that its outer edges are drawn as before.
        const Vec2 t = (position - Vec2(low.position)) / Vec2(high.position - low.position);
        Vertex vertex = low;
        vertex.position = Vec3(position, low.position.z);
        for (const int axis : {0, 1}) {
            if (position[axis] == high.position[axis]) {
                vertex.uv[axis] = high.uv[axis];
                vertex.meshUv[axis] = high.meshUv[axis];
            } else if (position[axis] != low.position[axis]) {
                vertex.uv[axis] = low.uv[axis] + (high.uv[axis] - low.uv[axis]) * t[axis];
                vertex.meshUv[axis] = low.meshUv[axis] + (high.meshUv[axis] - low.meshUv[axis]) * t[axis];
            }
        }
        return vertex;
    };
    for (const auto& [a, b] : parts) {
        for (const Vec2& corner : {a, {b.x, a.y}, b, a, b, {a.x, b.y}}) kept.push_back(at(corner));
    }
}

bool Batcher::IsHidden(const Area& area, std::size_t batch, std::size_t piece) const {
    // One cover must hold the whole area; several that hide it only together are not noticed here.
    // Within a batch, later pieces hide earlier ones, as they are drawn in that order.
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        return (cover.batch > batch || (cover.batch == batch && cover.piece > piece)) && area.left >= cover.area.left &&
               area.right <= cover.area.right && area.bottom >= cover.area.bottom && area.top <= cover.area.top;
    });
}

/// Only the pixels whose centres lie well inside: which of those on its edges it draws is the rasterizer's choice.
Batcher::Area Batcher::PixelsReplacedBy(const Vertex* quad) const {
    // Rounds inward, the opposite of AreaOf: a left edge at 10.5 gives pixel 11 as the first that
    // is sure to be replaced.
    const Vec2 low = (glm::min(OnScreen(quad[0]), OnScreen(quad[2])) + 1.0f) / 2.0f * viewport;
    const Vec2 high = (glm::max(OnScreen(quad[0]), OnScreen(quad[2])) + 1.0f) / 2.0f * viewport;
    return {static_cast<int>(std::ceil(low.x - 0.5f + kPixelSlack)),
            static_cast<int>(std::ceil(low.y - 0.5f + kPixelSlack)),
            static_cast<int>(std::floor(high.x - 0.5f - kPixelSlack)),
            static_cast<int>(std::floor(high.y - 0.5f - kPixelSlack))};
}

}  // namespace engine
