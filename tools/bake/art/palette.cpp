/*
 * Turns colour expressions into plain RGB without alpha. The constructor stores each colour of the
 * shared file under its qualified name, and under the short name too when it belongs to the chosen
 * world or the common palette. Lookup tries a stored name, then a hex literal, a mix and a shade,
 * calling itself for the colours inside an expression.
 */
#include "bake/art/palette.h"

#include <regex>

#include <yaml-cpp/yaml.h>

#include "bake/art/image.h"
#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr auto kCommonPalette = "common";
// Shades lean to a warm white and to a cool black, as they do in gouache.
const vec3 kLightest{1.0f, 0.98f, 0.93f};
const vec3 kDarkest{0.07f, 0.05f, 0.13f};

vec3 FromHex(const std::string& text) {
    return Unpack(uint32_t(std::stoul(text.substr(1), nullptr, 16)));
}

}  // namespace

Palette::Palette(const fs::path& shared, const std::string& world) {
    const YAML::Node palettes = YAML::Load(ReadFile(File(shared)));
    if (!palettes[world]) throw std::runtime_error("unknown world '" + world + "'");
    for (const auto& palette : palettes) {
        const std::string owner = palette.first.Scalar();
        for (const auto& entry : palette.second) {
            const vec3 colour = FromHex(entry.second.Scalar());
            colours[owner + '.' + entry.first.Scalar()] = colour;
            // Qualified names keep both colours when the world and the common palette use the same
            // short name; the short form goes to whichever is read last.
            if (owner == world || owner == kCommonPalette) colours[entry.first.Scalar()] = colour;
        }
    }
}

void Palette::Recolour(const std::string& entries) {
    static const std::regex kEntry(R"(([\w-]+):\s*([^;\s]+))");
    for (std::sregex_iterator entry(entries.begin(), entries.end(), kEntry), end; entry != end; ++entry) {
        // Resolved at once against the current map, so an entry may build on those before it, or
        // on the old value of its own name.
        const vec3 colour = (*this)[(*entry)[2]];
        colours[(*entry)[1]] = colour;
    }
}

vec3 Palette::operator[](const std::string& expression) const {
    // The first group is greedy, so chains read from the left: a/b/50/c/20 mixes a and b first,
    // then goes 20% of the way to c.
    static const std::regex kMix(R"((.+)/([^/]+)/(\d+))"), kShade(R"((.+)([+-])(\d+))"), kHex("#[0-9a-fA-F]{6}");
    // Stored names win over shades, so a colour named sky-2 is not taken for sky darkened by 2%.
    if (const auto found = colours.find(expression); found != colours.end()) return found->second;
    if (std::regex_match(expression, kHex)) return FromHex(expression);

    std::smatch parts;
    const auto amount = [&] { return std::stof(parts[3]) / 100; };
    if (std::regex_match(expression, parts, kMix)) return glm::mix((*this)[parts[1]], (*this)[parts[2]], amount());
    if (std::regex_match(expression, parts, kShade)) {
        return (parts[2] == "+" ? Lighter : Darker)((*this)[parts[1]], amount());
    }
    throw std::runtime_error("unknown colour '" + expression + "'");
}

vec3 Lighter(vec3 colour, float amount) {
    return glm::mix(colour, kLightest, amount);
}

vec3 Darker(vec3 colour, float amount) {
    return glm::mix(colour, kDarkest, amount);
}

}  // namespace bake
