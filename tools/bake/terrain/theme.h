#pragma once

#include "bake/art/drawing.h"

namespace bake {

/// How one world's ground is made up. It is read from a drawing in the shared folder. Lengths are in units.
struct Theme {
    /// One sheet of the ground, counted from the surface inwards.
    struct Stratum {
        vec3 colour;
        float bottom;  ///< Its depth below the surface.
        float thickness;
        Image print;  ///< Repeated across it; may be empty.
    };

    /// A strip that lies on floors: turf, frost, cinders.
    struct Crust {
        enum class Hem { Ragged, Scalloped, Toothed, Dripping };

        vec3 colour;
        float thickness;
        Hem hem;
        float pitch;  ///< Of the hem's pattern.
    };

    /// A small picture that is scattered over the ground.
    struct Motif {
        enum class Place { Floor, Roof, Buried };

        Cel picture;  ///< At kMotifScale.
        Place place;
        float spacing;  ///< On average.
    };

    static constexpr float kMotifScale = 3;  // pixels per unit

    static fs::path File(const fs::path& shared, const std::string& world) {
        return shared / "ground" / (world + ".svg");
    }

    Theme(const fs::path& shared, const std::string& world);

    std::vector<Stratum> strata;
    std::vector<Crust> crusts;  ///< The lowest first.
    std::vector<Motif> motifs;
    vec3 ink, blot, sheen;
};

}  // namespace bake
