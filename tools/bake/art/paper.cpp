/*
 * Gives flat cels the look of cut, torn or painted paper. A finish is picked by name from a fixed
 * table, and a workshop then applies its effects to its own copy of the cel: blurring, roughening
 * the edge, colouring and casting a shadow, each skipped when its strength is zero. Noise is
 * looked up by position in the drawing, in world units, while blurs and offsets are turned into
 * pixels with the scale.
 */
#include "bake/art/paper.h"

#include <array>

#include "bake/art/palette.h"

namespace bake {
namespace {

constexpr std::array kFinishes{
    Finish{.name = "paper", .wobble = 0.7f, .fray = 0.12f, .bevel = 0.3f, .texture = 1, .lift = 1.3f},
    Finish{.name = "torn", .wobble = 1.3f, .fray = 1.0f, .rim = 1.1f, .texture = 1.15f, .lift = 3.2f},
    Finish{.name = "print", .wobble = 0.4f, .fray = 0.15f, .texture = 1},
    Finish{.name = "ink", .wobble = 0.5f, .fray = 0.25f, .texture = 0.6f},
    Finish{.name = "wash", .wobble = 2.5f, .fray = 1.2f, .texture = 1.2f, .pooling = 0.5f},
    Finish{.name = "glow", .blur = 6},
    Finish{.name = "flat"},
};

constexpr float kFullSize = 36;  // units: smaller pieces get a share of each effect
constexpr float kShadowOpacity = 0.4f;
const vec2 kShadowDirection{0.25f, 0.6f};
const vec2 kTowardsLight{-0.35f, -0.6f};

float Brightness(vec3 colour) {
    return (colour.r + colour.g + colour.b) / 3;
}

/// Tells quickly where a cel is certain to stay clear: a long thin line covers little of its bounds.
class Occupancy {
public:
    // A block is at least as wide as the reach, so whatever is painted within reach of a pixel
    // lies in that pixel's block or in one of the eight around it. Marking the neighbours of
    // touched blocks beforehand makes each query a single lookup.
    Occupancy(const Image& image, int reach) : block(std::max(reach, 4)), used(image.size / block + 3) {
        Grid<char> touched(used.size);
        ForEachCell(image.size, [&](int x, int y) {
            if (image(x, y) != 0) touched(x / block, y / block) = 1;
        });
        ForEachCell(used.size, [&](int x, int y) {
            ForEachCell({3, 3}, [&](int dx, int dy) { used(x, y) |= touched.Clamped(x + dx - 1, y + dy - 1); });
        });
    }

    bool Near(int x, int y) const { return used(x / block, y / block); }

private:
    // Must stay declared before the grid, whose size is computed from it.
    int block;
    Grid<char> used;
};

/// Works a finish into one shape.
class Workshop {
public:
    // Share scales the effects to the piece: an extent of 18 units gives 0.5, and anything below
    // 10.8 stays at 0.3. The finish is held by reference and must outlive the workshop.
    Workshop(const Cel& shape, const Finish& finish, float extent, float scale, Noise noise)
        : cel(shape), finish(finish), share(std::clamp(extent / kFullSize, 0.3f, 1.0f)), scale(scale), noise(noise) {}

    // The order matters. Colouring reads the edge that cutting has made, and the shadow comes last
    // because it fills clear pixels, which the other steps would take for part of the shape. The
    // cel is moved out, so a workshop runs once.
    Cel Run() && {
        if (finish.blur > 0) Diffuse();
        if (finish.wobble > 0) CutOut();
        if (finish.texture > 0) Colour();
        if (finish.lift > 0) CastShadow();
        return std::move(cel);
    }

private:
    // Centre of a pixel in world units. Counting from the cel's corner ties the noise to the
    // drawing, however the cel is cropped.
    vec2 PointAt(int x, int y) const { return (vec2(cel.corner + ivec2(x, y)) + 0.5f) / scale; }

    // Channels are blurred while premultiplied, so clear pixels add no dark fringe to the colour.
    void Diffuse() {
        std::array<Field, 4> planes;
        for (int i = 0; i < 4; ++i) {
            planes[i] =
                Blurred(cel.image.Map([&](uint32_t pixel) { return Unpack(pixel)[i]; }), finish.blur * share * scale);
        }
        ForEachCell(cel.image.size, [&](int x, int y) {
            cel.image(x, y) = Pack({planes[0](x, y), planes[1](x, y), planes[2](x, y), planes[3](x, y)});
        });
    }

    void CutOut() {
        const Image flat = cel.image;
        // Noise stays within 1, so along either axis an edge strays by at most wobble plus 1.2
        // times fray; the 2 leaves room for rounding and for sampling between pixels. For torn at
        // scale 2 this gives 5 + 2 = 7 pixels.
        const Occupancy occupancy(flat, int((finish.wobble + finish.fray) * 1.2f * scale) + 2);
        const Noise alongX = noise.Fork(1), alongY = noise.Fork(2);
        ForEachCell(flat.size, [&](int x, int y) {
            if (!occupancy.Near(x, y)) return;
            const vec2 point = PointAt(x, y);
            const auto stray = [&](Noise axis) {
                return finish.wobble * axis(point, 14) +
                       finish.fray * (0.7f * axis(point, 3.7f) + 0.5f * axis(point, 1.2f));
            };
            cel.image(x, y) =
                Pack(Sample(flat, vec2(x, y) + 0.5f + vec2(stray(alongX), stray(alongY)) * share * scale));
        });
    }

    /// How much of a pixel is within the given offset, in units, of the shape's edge.
    float EdgeTowards(const Field& alpha, int x, int y, vec2 offset) const {
        // A ratio, so a soft pixel is measured against its own alpha: 0.8 here and 0.2 at the
        // offset give 0.75. Alpha must not be zero, which Colour ensures by skipping clear pixels.
        return Saturate(1 - Sample(alpha, vec2(x, y) + 0.5f + offset * scale) / alpha(x, y));
    }

    float Rim(const Field& alpha, int x, int y) const {
        // Where the noise falls below about -0.59 the width is held at zero, and the rim breaks
        // off.
        const float width = finish.rim * share * std::max(0.0f, 1 + 1.7f * noise.Fork(3).Ragged(PointAt(x, y), 17));
        float rim = 0;
        for (const vec2& direction : {vec2(0, -1), vec2(-0.8f, -0.1f), vec2(0.7f, -0.1f), vec2(0, 0.55f)}) {
            rim = std::max(rim, EdgeTowards(alpha, x, y, direction * width));
        }
        return rim;
    }

    void Colour() {
        const Field alpha = AlphaOf(cel.image);
        const Field inland = finish.pooling > 0 ? Blurred(alpha, 2 * scale) : Field();
        ForEachCell(alpha.size, [&](int x, int y) {
            float opacity = alpha(x, y);
            if (opacity == 0) return;
            const vec2 point = PointAt(x, y);
            vec3 colour = Textured(vec3(Unpack(cel.image(x, y))) / opacity, point, noise, finish.texture);
            if (finish.bevel > 0) colour = Lighter(colour, finish.bevel * EdgeTowards(alpha, x, y, kTowardsLight));
            if (finish.rim > 0) colour = Lighter(colour, (0.2f + 0.7f * Brightness(colour)) * Rim(alpha, x, y));
            if (finish.pooling > 0) {
                // Blurred alpha is near 1 deep inside and about half at a straight edge. With a
                // pooling of 0.5 and no noise, the inside keeps 0.5 of its opacity and the edge
                // 0.75, which leaves the darker outline.
                opacity *= 1 - finish.pooling * Saturate(inland(x, y) / opacity) * (1 + 0.5f * noise.Ragged(point, 40));
            }
            cel.image(x, y) = Pack(vec4(colour, 1) * opacity);
        });
    }

    void CastShadow() {
        const float height = finish.lift * std::max(share, 0.45f) * scale;
        const Field shade = Blurred(AlphaOf(cel.image), height);
        const ivec2 offset(glm::round(kShadowDirection * height));
        ForEachCell(shade.size, [&](int x, int y) {
            uint32_t& pixel = cel.image(x, y);
            const float dark = shade.Clamped(x - offset.x, y - offset.y);
            // Fainter shade would round to an alpha of zero, and an opaque pixel hides whatever
            // lies beneath it.
            if (dark < 0.004f || pixel >> 24 == 0xFF) return;
            pixel = Pack(Over(Unpack(pixel), Shadow(kShadowOpacity * dark)));
        });
    }

    Cel cel;
    const Finish& finish;
    float share;
    float scale;
    Noise noise;
};

}  // namespace

const Finish* Finish::Named(std::string_view name) {
    const auto found = std::ranges::find(kFinishes, name, &Finish::name);
    return found == kFinishes.end() ? nullptr : &*found;
}

float Finish::Reach() const {
    // 3.2 lifts cover the shadow's drop of 0.6 lifts and the spread of its blur. Keep this in step
    // with the effects, since callers leave this much room around a shape.
    return 1 + wobble + fray + 3.2f * lift + 3 * blur;
}

Cel ApplyFinish(const Cel& shape, const Finish& finish, float extent, float scale, Noise noise) {
    return Workshop(shape, finish, extent, scale, noise).Run();
}

vec3 Textured(vec3 colour, vec2 point, Noise noise, float strength) {
    const float cloud = noise.Ragged(point + vec2(0, 9) * noise(point, 23), 46);
    const float brush = noise(point + vec2(0, 14 * cloud), vec2(26, 1.9f));
    const float tooth = noise(point, 0.8f);
    // Pigment that lies thicker is darker and more saturated; the paper's tooth shows on any colour.
    const float density = strength * (0.2f * cloud + 0.045f * brush + 0.07f * tooth);
    // The varying term peaks at middle tones, 0.25 for a channel at 0.5, and vanishes at 0 and 1,
    // where only the constant 0.035 still shows the grain.
    return colour - (colour - colour * colour + 0.035f) * density;
}

vec4 Shadow(float opacity) {
    return vec4(0.11f, 0.07f, 0.16f, 1) * opacity;
}

}  // namespace bake
