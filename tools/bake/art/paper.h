#pragma once

#include <optional>
#include <string_view>

#include "bake/art/image.h"
#include "bake/art/noise.h"

namespace bake {

/// How a flat shape is made up: which tool cut it out, and how it lies on the page. Lengths are in world units.
struct Finish {
    /// The finish that a class in a drawing asks for.
    static const Finish* Named(std::string_view name);

    /// How far beyond the shape the finish may draw.
    float Reach() const;

    std::string_view name;
    float wobble = 0;   ///< Slow wandering of the edge.
    float fray = 0;     ///< Quick raggedness of the edge.
    float rim = 0;      ///< Mean width of the pale core that tearing lays bare.
    float bevel = 0;    ///< Strength of the light on the upper edge.
    float texture = 0;  ///< Strength of mottling and grain.
    float lift = 0;     ///< Height above the layer below, which sets the shadow.
    float pooling = 0;  ///< How much thinner a wash is inside than at its edge.
    float blur = 0;
};

/// Turns a flat shape into paper. The cel must have the finish's reach free around the shape; where the shape touches
/// the cel's border it is taken to run on. `extent` is the shape's smaller side: small pieces are cut more finely.
Cel ApplyFinish(const Cel& shape, const Finish& finish, float extent, float scale, Noise noise);

/// A colour as it looks when brushed onto rough paper.
vec3 Textured(vec3 colour, vec2 point, Noise noise, float strength = 1);

/// A premultiplied shadow.
vec4 Shadow(float opacity);

}  // namespace bake
