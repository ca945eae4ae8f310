#pragma once

#include <pugixml.hpp>

#include "bake/art/palette.h"
#include "bake/art/paper.h"
#include "bake/driver/job.h"

namespace bake {

/// A rectangle in a drawing's units.
struct Box {
    vec2 Centre() const { return corner + size / 2.0f; }
    Box Grown(vec2 margin) const { return {corner - margin, size + 2.0f * margin}; }

    vec2 corner{0};
    vec2 size{0};
};

/// The numbers in an attribute, separated by blanks or commas. Throws unless there are that many.
std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count);

bool HasClass(pugi::xml_node element, std::string_view name);

/// One piece of paper: an element, drawn whole.
struct Layer {
    pugi::xml_node element;
    const Finish* finish;
};

/// An SVG source whose props have been copied in and whose colour names have been resolved.
class Drawing {
public:
    /// A terrain is written in world coordinates. The images made from it still have their top row first.
    enum class Axis { YDown, YUp };

    /// The file and all that it draws on.
    static std::vector<fs::path> Inputs(const fs::path& file, const fs::path& shared);

    /// `world` chooses the palette of a drawing that names none.
    Drawing(const fs::path& file, const fs::path& shared, Axis axis = Axis::YDown, const std::string& world = "margin");

    pugi::xml_node Root() const { return document.document_element(); }
    const std::string& World() const { return world; }
    const Palette& Colours() const { return palette; }
    Box ViewBox() const;
    /// The `data-box` of a picture in a sheet, else the viewBox.
    Box BoxOf(pugi::xml_node group) const;
    /// Pixels per unit.
    float Scale() const;
    /// Whether its pictures must be saved without loss.
    bool IsExact() const { return HasClass(Root(), "flat") || HasClass(Root(), "exact"); }

    /// The pieces of paper in an element, back to front. `atIds` keeps every element with an id apart.
    std::vector<Layer> Layers(pugi::xml_node element, bool atIds = false) const;

    /// An element as any SVG viewer would show it. `area` is in units, y down.
    Cel RenderFlat(pugi::xml_node element, const Box& area, float scale) const;
    /// One piece of paper, trimmed to what it covers of the area.
    Cel RenderLayer(const Layer& layer, const Box& area, float scale) const;
    /// All the layers of an element, on a cel that covers the area.
    Cel Render(pugi::xml_node element, const Box& area, float scale) const;

private:
    std::string Markup(pugi::xml_node element) const;

    pugi::xml_document document;
    Axis axis;
    std::string world;
    Palette palette;
    std::string definitions;  // gradients, clip paths and styles, which every layer may need
};

}  // namespace bake
