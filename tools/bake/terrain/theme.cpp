/*
 * Reads the make-up of one world's ground from its drawing: three named colours, then strata,
 * crusts and motifs from the elements of their groups, in document order. Strata are stacked from
 * the surface down and then repeated until they reach kDeepest.
 */
#include "bake/terrain/theme.h"

#include "bake/terrain/layout.h"

namespace bake {
namespace {

constexpr float kDeepest = 1500;  // units
constexpr size_t kRepeatedStrata = 3;

/// The enumerator whose place in the list is that of the element's class.
template <class Enum>
Enum ByClass(pugi::xml_node element, std::initializer_list<const char*> names) {
    // The names must be listed in the enum's order, as the index is cast to it: "toothed" is third
    // and gives Hem::Toothed. An element with several of the classes takes the one listed first.
    const auto found = std::ranges::find_if(names, [&](const char* name) { return HasClass(element, name); });
    if (found == names.end()) throw std::runtime_error(std::string("expected a class such as ") + *names.begin());
    return Enum(found - names.begin());
}

// An id that is not found gives an empty image, which a stratum may have.
Image PrintNamed(const Drawing& drawing, const char* id) {
    const pugi::xml_node tile = Section(drawing, "prints").find_child_by_attribute("id", id);
    return tile ? drawing.RenderFlat(tile, drawing.BoxOf(tile), Layout::kScale).image : Image();
}

}  // namespace

Theme::Theme(const fs::path& shared, const std::string& world) {
    const Drawing drawing(File(shared, world), shared);
    const auto fill = [&](pugi::xml_node element) { return drawing.Colours()[element.attribute("fill").value()]; };
    ink = drawing.Colours()["ink"];
    blot = drawing.Colours()["blot"];
    sheen = drawing.Colours()["sheen"];

    for (const pugi::xml_node band : Section(drawing, "strata").children("rect")) {
        // At least one unit each, so that every repeated stratum adds depth and the loop below
        // comes to an end.
        const float thickness = std::max(band.attribute("height").as_float(), 1.0f);
        // Bottoms add up: thicknesses of 10, 20 and 30 give 10, 30 and 60.
        strata.push_back({fill(band), (strata.empty() ? 0 : strata.back().bottom) + thickness, thickness,
                          PrintNamed(drawing, band.attribute("data-print").value())});
    }
    if (strata.size() < kRepeatedStrata) throw std::runtime_error("the ground of " + world + " has too few strata");
    // Repeats the last three strata in turn, so A B C D goes on with B C D B C D. Each copy keeps
    // its thickness but gets a new bottom.
    while (strata.back().bottom < kDeepest) {
        Stratum next = strata[strata.size() - kRepeatedStrata];
        next.bottom = strata.back().bottom + next.thickness;
        strata.push_back(std::move(next));
    }

    for (const pugi::xml_node band : Section(drawing, "crusts").children("rect")) {
        crusts.push_back({fill(band), band.attribute("height").as_float(),
                          ByClass<Crust::Hem>(band, {"ragged", "scalloped", "toothed", "dripping"}),
                          band.attribute("width").as_float(10)});
    }
    for (const pugi::xml_node group : Section(drawing, "motifs").children("g")) {
        motifs.push_back({drawing.Render(group, drawing.BoxOf(group), kMotifScale).Trimmed(),
                          ByClass<Motif::Place>(group, {"floor", "roof", "buried"}),
                          group.attribute("data-every").as_float(100)});
    }
}

}  // namespace bake
