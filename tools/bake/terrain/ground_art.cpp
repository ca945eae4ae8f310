/*
 * Paints the ground of a level pixel by pixel from distance fields, with y pointing down. Growth
 * is stamped first on a picture of its own, so that the ground can cover its roots and cast a
 * shadow on it. Then the colour of a pixel in sight is built up from strata, hatching, crusts,
 * outline and texture, with the blot mixed in on top. Buried motifs are stamped last, onto the
 * finished ground. Variation comes from forks of one noise, which keeps the features independent
 * of each other.
 */
#include "bake/terrain/ground_art.h"

#include "bake/terrain/relief.h"

namespace bake {
namespace {

constexpr float kScale = Layout::kScale;
constexpr float kShadowReach = 13;      // units
constexpr float kWidestMeander = 16;    // units that a stratum's edge strays from its depth
constexpr float kWidestBleed = 9;       // units that the blot soaks into the ground beside it
constexpr float kShadeAtBrink = 0.47f;  // a straight edge has a half, an outer corner less
constexpr float kBuriedSpacing = 30;    // units between the spots that may hold a buried motif

/// The share of a pixel that lies inside an edge, given how many units inside its centre is.
float Covered(float inside) {
    // Gives a half right on the edge and runs from 0 to 1 over the width of one pixel, which
    // smooths the edge.
    return Saturate(inside * kScale + 0.5f);
}

/// The share of a pixel that a line covers.
float Stroked(float offset, float width) {
    // The second factor fades lines thinner than a pixel instead of letting them break up; a width
    // of 0 draws nothing.
    return Covered(width / 2 - std::abs(offset)) * Saturate(width * kScale);
}

/// The shadow that a sheet casts on the one below, at a distance from its edge.
float Shading(float distance, float length) {
    // The cube makes the shadow fall off quickly: an eighth is left at half its length. Negative
    // distances count as 0 and give full shadow.
    const float left = Saturate(1 - distance / length);
    return left * left * left;
}

// Gives the factor by which a crust's thickness is multiplied at this point. The pitch divides the
// crust into teeth, bent by noise that depends on x alone; across runs from -1 to 1 over a tooth,
// and length is drawn once for it. Cubing that length keeps long drips rare: 0.5 gives a factor of
// about 0.89 at the middle, 1 gives 2.2.
float Hem(const Theme::Crust& crust, vec2 point, Noise noise) {
    const float along = point.x / crust.pitch + 0.9f * noise({point.x, 0}, crust.pitch * 3);
    const float across = 2 * glm::fract(along) - 1;
    const float length = noise.Chance(int(std::floor(along)));
    switch (crust.hem) {
        case Theme::Crust::Hem::Ragged: return 1 + 0.45f * noise.Ragged(point, crust.pitch);
        case Theme::Crust::Hem::Scalloped: return 0.6f + (0.3f + 0.25f * length) * std::sqrt(1 - across * across);
        case Theme::Crust::Hem::Toothed: return 0.65f + (0.25f + 0.6f * length * length) * (1 - std::abs(across));
        case Theme::Crust::Hem::Dripping:
            return 0.7f + 1.5f * length * length * length *
                              glm::smoothstep(0.0f, 1.0f, std::sqrt(Saturate(1 - 2 * across * across)));
    }
    return 1;
}

class GroundPainter {
public:
    GroundPainter(const Layout& layout, const Theme& theme, Noise noise)
        : layout(layout), theme(theme), relief(layout), noise(noise) {}

    Cel Paint() const {
        const Box area = layout.Area();
        Cel ground{Image(ivec2(area.size * kScale))};
        Cel growth = ground;
        Canvas onGrowth(growth), onGround(ground);
        for (size_t i = 0; i < theme.motifs.size(); ++i) Grow(onGrowth, theme.motifs[i], noise.Fork(100 + int(i)));

        ForEachCell(ground.image.size, [&](int x, int y) {
            uint32_t& pixel = ground.image(x, y) = growth.image(x, y);
            const vec2 point = (vec2(x, y) + 0.5f) / kScale;
            // Beyond the reach of the shadow the growth stays as it is, and the costly colouring
            // is skipped.
            if (relief.inside(int(point.x), int(point.y)) < -kShadowReach) return;
            if (layout.InSight({area.corner + point, vec2(0)})) pixel = Pack(ColourAt(point, Unpack(pixel)));
        });
        Bury(onGround);
        // Set at the end, because everything above counts from the area's corner rather than the
        // world's origin.
        ground.corner = area.corner * kScale;
        return ground;
    }

private:
    vec4 ColourAt(vec2 point, vec4 growth) const {
        const float inside = Sample(relief.inside, point);
        const float inBlot = Sample(relief.inBlot, point);
        // The painted edge is roughened, but less and less within 3 units of the blot, and not at
        // all inside it. Deeper than 6 units the roughness could not show, so its noise is
        // skipped.
        const float edge = inside > 6 ? inside : inside + 0.5f + 0.9f * noise.Ragged(point, 9) * Saturate(-inBlot / 3);
        // Sampling up and to the left makes the shadow fall down and to the right.
        const float shadow = 0.42f * Sample(relief.shade, point - vec2(0.5f, 1.5f));
        const vec4 behind = Over(growth * vec4(vec3(1 - 0.7f * shadow), 1), Shadow(shadow));
        if (Covered(edge) == 0) return behind;

        // The bleed is 10.2 units at most with noise up to 1, so it cannot matter more than 27
        // units from the blot.
        const float soaked = inBlot > -3 * kWidestBleed ? inBlot + Bleed(point, inside) : inBlot;
        vec3 colour = theme.blot;
        if (Covered(soaked) < 1) {
            // Works from the inside out: crusts cover the hatching, and the outline goes over
            // both.
            colour = Outlined(Crusted(Hatched(Strata(point), point, inside), point, edge), point, edge);
            colour = glm::mix(Textured(colour, point, noise), theme.blot, 0.55f * Shading(-soaked, 10));
        }
        // The smaller distance lets the blot's bright rim follow both its own border and the
        // ground's edge.
        if (Covered(soaked) > 0) colour = glm::mix(colour, Blot(point, std::min(soaked, edge)), Covered(soaked));
        return glm::mix(behind, vec4(colour, 1), Covered(edge));
    }

    /// Nothing at the surface, where the player must see exactly what takes paint.
    float Bleed(vec2 point, float inside) const {
        // Grows over the first 14 units: with noise at 0 it is 1.2 at the edge, about 3.2 at 7
        // units and 5.25 from 14 on.
        return 1.2f + kWidestBleed * Saturate(inside / 14) * (0.45f + 0.55f * noise.Fork(1)(point, vec2(9, 15)));
    }

    // Goes down through the strata until the point lies above one's wavering lower edge. Until
    // then, the distance below the edge just passed is remembered, for the shadow which that
    // stratum casts on the next.
    vec3 Strata(vec2 point) const {
        const float depth = Sample(relief.depth, point);
        float belowLast = depth + kWidestMeander;
        for (size_t i = 0; i + 1 < theme.strata.size(); ++i) {
            const Theme::Stratum& stratum = theme.strata[i];
            // Saves the noise for strata far above. With noise within 1 either way, the point is
            // at least 32 - 16 - 2.6 = 13.4 units below their edge, past the 13 units of their
            // shadow.
            if (depth > stratum.bottom + 2 * kWidestMeander) continue;
            const Noise own = noise.Fork(10 + int(i));
            const float meander = std::min(kWidestMeander, 0.55f * stratum.thickness) * own(point, vec2(75, 55));
            const float beyond = depth - stratum.bottom + meander + 2.6f * own.Ragged(point, 15);
            if (beyond > 0.25f) {
                belowLast = beyond;
                continue;
            }
            // The pale rim along the lower edge varies in width and vanishes where the noise is
            // low enough.
            const float rim = std::max(0.0f, 1 + 1.8f * own.Ragged(point + 500.0f, 26));
            vec3 colour = Darker(Printed(stratum, point, meander), 0.36f * Shading(belowLast, 13));
            colour = Lighter(colour, 0.42f * Covered(beyond + rim) * Saturate(rim));
            return glm::mix(colour, Darker(theme.strata[i + 1].colour, 0.36f), Covered(beyond));
        }
        return theme.strata.back().colour;
    }

    static vec3 Printed(const Theme::Stratum& stratum, vec2 point, float sway) {
        const Image& print = stratum.print;
        if (print.Empty()) return stratum.colour;
        // The print follows half of the edge's sway. The added offset keeps the coordinates
        // positive, as the remainder below needs: a sway of -16 still leaves 16 + 1 - 8 = 9 units.
        const vec2 spot = (point + vec2(0, kWidestMeander + 1 + 0.5f * sway)) * kScale + 1.0f;
        const vec4 ink =
            Bilinear(spot, [&](int x, int y) { return Unpack(print(x % print.size.x, y % print.size.y)); });
        return Over(ink, vec4(stratum.colour, 1));
    }

    /// Walls and roofs are shaded with patches of pen strokes.
    vec3 Hatched(vec3 colour, vec2 point, float inside) const {
        constexpr float kPitch = 3.6f, kLongest = 16;
        if (inside > kLongest) return colour;
        // On a floor both distances are about equal, which gives 0 and no strokes; walls and roofs
        // are farther from a floor than from their own edge.
        const float away = Saturate((Sample(relief.toFloor, point) - inside) / 14);
        // The sum of x and y is constant along a diagonal, so its whole part numbers the strokes
        // and its fraction measures across one.
        const float across = (point.x + point.y + noise(point, 11)) / kPitch;
        const float length =
            kLongest * away * (0.35f + 0.45f * noise.Fork(2)(point, 30) + 0.2f * noise.Chance(int(across)));
        const float stroke = Stroked((glm::fract(across) - 0.5f) * kPitch, 1.1f * Saturate((length - inside) / 4));
        return glm::mix(Darker(colour, 0.16f * away * Shading(inside, kLongest)), theme.ink, 0.5f * stroke);
    }

    vec3 Crusted(vec3 colour, vec2 point, float edge) const {
        const float toFloor = Sample(relief.toFloor, point);
        for (size_t i = 0; i < theme.crusts.size(); ++i) {
            const Theme::Crust& crust = theme.crusts[i];
            // The longest drip reaches 2.2 times the thickness, and the shadow under the crust 6
            // units more.
            if (toFloor > 2.2f * crust.thickness + 6) continue;
            const float within = crust.thickness * Hem(crust, point, noise.Fork(3 + int(i))) - toFloor;
            const vec3 lit = Lighter(crust.colour, 0.3f * Shading(edge, 3));
            colour = glm::mix(Darker(colour, 0.33f * Shading(-within, 6)), lit, Covered(within));
        }
        return colour;
    }

    /// A pen line runs along walls and roofs, and thins to a hairline along floors, which may be as pale as the sky.
    vec3 Outlined(vec3 colour, vec2 point, float edge) const {
        if (edge > 3) return colour;
        // The line is gone within 4 units of a floor and has its full width from 8.
        const float width = (0.9f + 0.8f * noise.Fork(8)(point, 21)) * Saturate(Sample(relief.toFloor, point) / 4 - 1);
        const float line = 0.7f * Covered(width - edge) * Saturate(width * 2), hairline = 0.4f * Covered(0.6f - edge);
        return glm::mix(colour, theme.ink, std::max(line, hairline));
    }

    vec3 Blot(vec2 point, float inside) const {
        const Noise own = noise.Fork(9);
        // Looking up the noise at a place that is itself shifted by noise bends the veins into
        // swirls.
        const float swirl = own(point + 16.0f * vec2(own(point + 90.0f, 31), own(point + 190.0f, 27)), 44) * 3.5f;
        const float vein = glm::smoothstep(0.34f, 0.46f, std::abs(glm::fract(swirl) - 0.5f)) * Saturate(inside / 8 - 1);
        vec3 colour = glm::mix(theme.blot, theme.sheen, 0.13f * vein + 0.3f * Shading(inside, 12));
        colour = glm::mix(colour, theme.sheen, 0.6f * Covered(1.1f - inside));
        return glm::mix(colour, Lighter(theme.sheen, 0.75f),
                        std::max(Gloss(point, inside, own), Bubble(point, inside, own)));
    }

    float Gloss(vec2 point, float inside, Noise own) const {
        if (inside > 8) return 0;
        // Light comes from above and slightly from the left: an upper edge gets the full gloss, a
        // lower or right one none.
        const float lit = Saturate(0.3f + 1.5f * glm::dot(Uphill(relief.inBlot, point), vec2(0.45f, 0.9f)));
        return 0.9f * Stroked(inside - 4.2f, 2.1f * lit * std::sqrt(Saturate(0.3f + 1.6f * own(point, 13))));
    }

    // A cell holds at most one bubble, and none if its size is below 0.5. The centre keeps at
    // least 0.26 * 22 = 5.72 units from the cell's sides, so the largest ring, reaching 5.35, is
    // not cut off.
    static float Bubble(vec2 point, float inside, Noise own) {
        constexpr float kCell = 22;
        const ivec2 cell(point / kCell);
        const float size = own.Chance(cell.x, cell.y), radius = 1 + 4 * size * size * size;
        const vec2 jitter(own.Chance(cell.x, -cell.y), own.Chance(-cell.x, cell.y));
        const vec2 offset = point - (vec2(cell) + 0.26f + 0.48f * jitter) * kCell;
        const float ring = 0.22f * Stroked(glm::length(offset) - radius, 0.7f);
        const float glint = 0.7f * Covered(0.26f * radius - glm::length(offset + 0.38f * radius));
        return size < 0.5f ? 0 : std::max(ring, glint) * Saturate(inside / 4 - 2);
    }

    // Uses draws 1 and 2 of the dice; Bury takes 3 to 6 from the same dice, so size and mirroring
    // don't follow from the position.
    static void Stamp(Canvas& canvas, const Theme::Motif& motif, vec2 point, float degrees, Noise dice) {
        const float size = (0.75f + 0.45f * dice.Chance(1)) * kScale / Theme::kMotifScale;
        const vec2 mirror(dice.Chance(2) < 0.5f ? -1 : 1, 1);
        canvas.Draw(motif.picture, Translation(point * kScale) * Rotation(degrees) * Scaling(size * mirror));
    }

    /// Plants a motif in clumps along floors or roofs, wherever it has room.
    void Grow(Canvas& canvas, const Theme::Motif& motif, Noise own) const {
        if (motif.place == Theme::Motif::Place::Buried) return;
        const int down = motif.place == Theme::Motif::Place::Floor ? 1 : -1;
        const float height = float(motif.picture.image.size.y) / Theme::kMotifScale;
        ForEachCell(relief.inside.size, [&](int x, int y) {
            // Keeps just the cells at the surface: ground here, and none in the next cell above a
            // floor or below a roof.
            if (relief.inside(x, y) <= 0 || relief.inside.Clamped(x, y - down) > 0) return;
            const vec2 point(x, y);
            const float lushness = std::max(0.0f, 1 + 2 * own(point, 70));
            const vec2 slope = Uphill(relief.inside, point);
            // One motif's height away from the surface, the nearest ground must be more than a
            // third of that height off.
            const bool hasRoom = Sample(relief.inside, point - vec2(0, down) * height) < -height / 3;
            // With even draws and a lushness of 1, a spacing of 20 plants about one surface cell
            // in 20. The slope test rejects steep ground.
            if (own.Chance(x, y) * motif.spacing > lushness || slope.y * float(down) < 0.75f) return;
            if (!hasRoom || relief.inBlot(x, y) > -8 || relief.shade(x, y) < kShadeAtBrink) return;
            const float lean = down > 0 ? -45 * slope.x + 16 * own.Chance(y, x) - 8 : 0;
            // Planted one unit into the ground, which is painted over the foot later.
            Stamp(canvas, motif, point + vec2(0, down), lean, own.Fork(x));
        });
    }

    void Bury(Canvas& canvas) const {
        ForEachCell(relief.inside.size / int(kBuriedSpacing), [&](int x, int y) {
            const Noise dice = noise.Fork(x).Fork(y);
            const vec2 point = (vec2(x, y) + 0.2f + 0.6f * vec2(dice.Chance(3), dice.Chance(4))) * kBuriedSpacing;
            float roll = dice.Chance(5);
            for (const Theme::Motif& motif : theme.motifs) {
                if (motif.place != Theme::Motif::Place::Buried) continue;
                // Motifs take shares of the roll in turn: a spacing of 60 takes 900 / 3600, a
                // quarter. The first to bring it to 0 or below is chosen, and if it lacks room the
                // spot stays empty.
                roll -= kBuriedSpacing * kBuriedSpacing / (motif.spacing * motif.spacing);
                if (roll > 0) continue;
                const float radius = 0.5f * glm::length(vec2(motif.picture.image.size)) / Theme::kMotifScale;
                const float room = std::min({Sample(relief.inside, point), Sample(relief.toFloor, point) - 10,
                                             -Sample(relief.inBlot, point) - kWidestBleed});
                if (room > radius) Stamp(canvas, motif, point, 70 * dice.Chance(6) - 35, dice);
                return;
            }
        });
    }

    const Layout& layout;
    const Theme& theme;
    Relief relief;
    Noise noise;
};

}  // namespace

Cel DrawGround(const Layout& layout, const Theme& theme, Noise noise) {
    return GroundPainter(layout, theme, noise).Paint();
}

}  // namespace bake
