#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/art/grid.h"

namespace bake {

/// The named colours, as a drawing of one world sees them.
class Palette {
public:
    static std::filesystem::path File(const std::filesystem::path& shared) { return shared / "palettes.yaml"; }

    Palette(const std::filesystem::path& shared, const std::string& world);

    /// Reads `#rrggbb`, `far`, `moor.far`, `far+20` (lighter), `far-20` (darker) or `far/sky/30` (30% of the way to
    /// sky).
    vec3 operator[](const std::string& expression) const;

    /// Gives names other colours, from a list such as "sky: #405070; far: sky+20".
    void Recolour(const std::string& entries);

private:
    std::map<std::string, vec3> colours;
};

vec3 Lighter(vec3 colour, float amount);
vec3 Darker(vec3 colour, float amount);

}  // namespace bake
