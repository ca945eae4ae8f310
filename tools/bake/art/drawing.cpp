/*
 * Turns an SVG document into cels of finished paper. The constructor prepares the tree once,
 * copying in props, filling in defaults, replacing colour names and collecting the definitions,
 * and the rendering methods then only read it. Render splits an element into layers, and each
 * layer is rebuilt as a small SVG of its own, measured, rasterised by librsvg, given its finish
 * and drawn over the ones before. Areas are in units until they are rounded to whole pixels, and
 * they are then converted back so that all layers share one pixel grid.
 */
#include "bake/art/drawing.h"

#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "bake/art/props.h"

namespace bake {
namespace {

constexpr float kDefaultScale = 2;
constexpr float kLargestOversampled = 400 * 400;  // pixels
constexpr float kMeasuringScale = 4;              // pixels per unit: any coarser, and a fine line measures as nothing
constexpr float kLargestViewport = 16000;         // pixels

std::vector<std::string> Words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

const Finish* OwnFinish(pugi::xml_node element) {
    for (const std::string& name : Words(element.attribute("class").value())) {
        if (const Finish* finish = Finish::Named(name)) return finish;
    }
    return nullptr;
}

// Takes the value from the nearest holder, the element itself included. When nobody has it the
// climb ends at a null node, whose null attribute reads as empty text or as the caller's default.
pugi::xml_attribute Inherited(pugi::xml_node element, const char* attribute) {
    while (element && !element.attribute(attribute)) element = element.parent();
    return element.attribute(attribute);
}

// The nearest finish named by a class wins. Without one, an element that is not filled counts as a
// line and gets ink, so a path in a group whose fill is none is ink too.
const Finish* FinishOf(pugi::xml_node element) {
    for (pugi::xml_node holder = element; holder; holder = holder.parent()) {
        if (const Finish* finish = OwnFinish(holder)) return finish;
    }
    const bool isLine =
        Inherited(element, "fill").value() == std::string_view("none") || element.name() == std::string_view("line");
    return Finish::Named(isLine ? "ink" : "paper");
}

bool IsDrawn(pugi::xml_node node) {
    static const std::set<std::string_view> kHidden{"defs", "symbol", "title", "desc", "metadata"};
    return node.type() == pugi::node_element && !IsDefinition(node) && !kHidden.contains(node.name());
}

/// `fade` is how far to go towards the sky's colour.
std::string Resolved(const std::string& colour, const Palette& palette, float fade) {
    // These pass through unchanged, including function forms such as a url or rgb value. Six hex
    // digits do not match, so such a colour goes through the palette and fades as a name does.
    static const std::regex kPlain(
        R"(none|inherit|transparent|currentColor|black|white|magenta|cyan|#(\w{3,4}|\w{8})|\w+\(.*)");
    if (std::regex_match(colour, kPlain)) return colour;
    // The mask drops the alpha byte, which leaves the six digits that SVG expects.
    return fmt::format("#{:06x}", Pack(vec4(glm::mix(palette[colour], palette["sky"], fade), 1)) & 0xFFFFFF);
}

std::string ResolvedStyle(std::string style, const Palette& palette, float fade) {
    // Only the value is captured, and it ends at a semicolon, brace or blank, so this serves style
    // attributes and whole style sheets alike. The search also finds the tail of stop-color and
    // flood-color, but not stroke-width, as a colon must follow the name.
    static const std::regex kColour(R"((?:fill|stroke|color)\s*:\s*([^;}\s]+))");
    std::string result;
    // Each round copies the text up to the value, adds the resolved colour and goes on with the
    // rest. The match points into the text being searched, so it must be used before that text is
    // replaced.
    for (std::smatch match; std::regex_search(style, match, kColour); style = match.suffix()) {
        result += style.substr(0, size_t(match.position(1))) + Resolved(match[1], palette, fade);
    }
    return result + style;
}

void ResolveColours(pugi::xml_node element, const Palette& palette) {
    // A percentage: 30 gives 0.3, and no attribute gives 0, which leaves colours as the palette
    // has them.
    const float fade = Saturate(Inherited(element, "data-fade").as_float() / 100);
    for (const char* name : {"fill", "stroke", "color", "stop-color", "flood-color"}) {
        if (pugi::xml_attribute colour = element.attribute(name))
            colour = Resolved(colour.value(), palette, fade).c_str();
    }
    if (pugi::xml_attribute style = element.attribute("style"))
        style = ResolvedStyle(style.value(), palette, fade).c_str();
    // A style sheet fades by what its own element inherits, not by the elements that it styles.
    if (element.name() == std::string_view("style")) {
        element.text() = ResolvedStyle(element.text().get(), palette, fade).c_str();
    }
}

void SetDefault(pugi::xml_node element, const char* name, const char* value) {
    if (!element.attribute(name)) element.append_attribute(name) = value;
}

void ApplyDefaults(pugi::xml_node element, Box page) {
    // This has to come before the colours are resolved, since the stroke set here is itself a
    // palette name.
    if (HasClass(element, "ink") && !element.attribute("fill")) {
        SetDefault(element, "fill", "none");
        SetDefault(element, "stroke", "ink");
    }
    // Each layer is drawn in a viewport of its own, where a percentage would mean something else.
    for (const auto& [name, length] : {std::pair{"width", page.size.x}, {"height", page.size.y}}) {
        pugi::xml_attribute side = element.attribute(name);
        // Half of a page 400 wide becomes 200. The parser reads the number and stops at the
        // percent sign.
        if (element.name() == std::string_view("rect") && std::string_view(side.value()).ends_with('%')) {
            side = length * side.as_float() / 100;
        }
    }
}

std::string Printed(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// Markup, parsed and stretched so that an area of it fills a viewport.
class Svg {
public:
    // The area is stretched to the viewport without keeping its proportions, because rounding to
    // whole pixels may have changed them slightly. The stroke and font settings are only inherited
    // defaults, which the markup can override.
    Svg(const std::string& markup, Box area) : area(area) {
        const std::string text = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}")"
            R"( preserveAspectRatio="none" stroke-linecap="round" stroke-linejoin="round" font-family="Comfortaa">{}</svg>)",
            area.corner.x, area.corner.y, area.size.x, area.size.y, markup);
        GError* error = nullptr;
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        Check(error);
    }

    /// The box around all that is drawn.
    Box Bounds() const {
        // Measures at 4 pixels per unit unless the longer side would pass the limit: an area 8000
        // units wide is measured at 2.
        const float scale = std::min(kMeasuringScale, kLargestViewport / std::max(area.size.x, area.size.y));
        const RsvgRectangle viewport{0, 0, area.size.x * scale, area.size.y * scale};
        RsvgRectangle ink{}, logical{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, &error);
        Check(error);
        // The ink comes back in viewport pixels, so it is scaled to units and moved to where the
        // area begins.
        return {area.corner + vec2(ink.x, ink.y) / scale, vec2(ink.width, ink.height) / scale};
    }

    Image Render(ivec2 size) const {
        Cel cel{Image(size)};
        const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
        GError* error = nullptr;
        rsvg_handle_render_document(handle.get(), Canvas(cel).Context(), &viewport, &error);
        Check(error);
        return std::move(cel.image);
    }

private:
    static void Check(GError* error) {
        if (!error) return;
        // The message is copied into the exception before the error that owns it is freed.
        const std::runtime_error failure(error->message);
        g_error_free(error);
        throw failure;
    }

    Box area;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

// Starts from whole pixels and derives the area from them, so that each pixel covers exactly one
// step of the shared grid.
Cel Rasterise(const std::string& markup, ivec2 corner, ivec2 size, float scale) {
    return {Svg(markup, {vec2(corner) / scale, vec2(size) / scale}).Render(size), corner};
}

Box ReadBox(pugi::xml_node element, const char* attribute) {
    const std::vector<float> box = Numbers(element, attribute, 4);
    // Written as a negation so that a size that is not a number is refused as well.
    if (!(box[2] > 0 && box[3] > 0)) throw std::runtime_error(fmt::format("the {} is empty", attribute));
    return {{box[0], box[1]}, {box[2], box[3]}};
}

ivec2 Pixels(vec2 units, float scale) {
    return glm::round(units * scale);
}

}  // namespace

std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : Words(element.attribute(attribute).value())) {
        // Reads the number at the start of each word, so a unit after it is ignored and a word
        // without one counts as 0. Only the count is checked.
        numbers.push_back(std::strtof(word.c_str(), nullptr));
    }
    if (numbers.size() != count) {
        throw std::runtime_error(fmt::format("<{} id=\"{}\"> needs {} numbers in {}", element.name(),
                                             element.attribute("id").value(), count, attribute));
    }
    return numbers;
}

bool HasClass(pugi::xml_node element, std::string_view name) {
    return std::ranges::count(Words(element.attribute("class").value()), name) > 0;
}

std::vector<fs::path> Drawing::Inputs(const fs::path& file, const fs::path& shared) {
    std::vector<fs::path> inputs = PropFiles(file, shared);
    inputs.insert(inputs.end(), {file, Palette::File(shared)});
    return inputs;
}

// The members are initialised in the order of their declaration, which matters here: the world is
// read from the document, and the palette is built from the world.
Drawing::Drawing(const fs::path& file, const fs::path& shared, Axis axis, const std::string& defaultWorld)
    : document(LoadSvg(file)),
      axis(axis),
      world(Root().attribute("data-world").as_string(defaultWorld.c_str())),
      palette(shared, world) {
    // Done before the palette is copied into the map below, so the copy has the drawing's own
    // colours. Palettes made for other worlds do not get them.
    palette.Recolour(Root().attribute("data-colours").value());
    const Box page = ViewBox();
    // Props go in before the elements are listed, so that the copies get defaults and resolved
    // colours too.
    ExpandProps(document, file, shared, axis == Axis::YUp);
    const std::vector<pugi::xml_node> elements = ElementsOf(Root());
    std::map<std::string, Palette> palettes{{world, palette}};
    for (const pugi::xml_node element : elements) {
        ApplyDefaults(element, page);
        const std::string ownWorld = Inherited(element, "data-world").as_string(world.c_str());
        // A palette is built the first time an element asks for its world, and reused after that.
        ResolveColours(element, palettes.try_emplace(ownWorld, shared, ownWorld).first->second);
    }
    // A separate loop, because printing a definition includes its children, whose colours must all
    // be resolved by then.
    for (const pugi::xml_node element : elements) {
        if (IsDefinition(element)) definitions += Printed(element);
    }
}

Box Drawing::ViewBox() const {
    return ReadBox(Root(), "viewBox");
}

Box Drawing::BoxOf(pugi::xml_node group) const {
    return group.attribute("data-box") ? ReadBox(group, "data-box") : ViewBox();
}

float Drawing::Scale() const {
    const float scale = Root().attribute("data-scale").as_float(kDefaultScale);
    if (!(scale > 0)) throw std::runtime_error("data-scale must be above zero");
    return scale;
}

// Walks down in document order and stops at whatever is drawn as one sheet: any element other than
// a group, or a group with a finish of its own. With `atIds` such a group is opened if something
// inside has an id, and its parts still find the finish by climbing to it. A paper group of two
// paths, one with an id, gives one layer without `atIds` and two with it. The root is never a
// layer itself.
std::vector<Layer> Drawing::Layers(pugi::xml_node element, bool atIds) const {
    if (!IsDrawn(element)) return {};
    const bool holdsParts = atIds && element.find_node([](pugi::xml_node node) { return node.attribute("id"); });
    const bool isOnePiece = OwnFinish(element) && !holdsParts;
    if (element != Root() && (element.name() != std::string_view("g") || isOnePiece)) {
        return {{element, FinishOf(element)}};
    }
    std::vector<Layer> layers;
    for (const pugi::xml_node child : element) std::ranges::copy(Layers(child, atIds), std::back_inserter(layers));
    return layers;
}

// Wraps a copy of the element in one group for each ancestor, with the ancestor's attributes, so
// that inherited paint and transforms still apply while its siblings are left out.
std::string Drawing::Markup(pugi::xml_node element) const {
    pugi::xml_document excerpt;
    pugi::xml_node inner = excerpt.append_copy(element);
    for (pugi::xml_node ancestor = element.parent(); ancestor != document; ancestor = ancestor.parent()) {
        pugi::xml_node outer = excerpt.append_child("g");
        for (const pugi::xml_attribute attribute : ancestor.attributes()) outer.append_copy(attribute);
        outer.append_move(inner);
        inner = outer;
    }
    // The outermost element stands for the root, and flips a terrain so that a point at y 30 lands
    // at -30. The area passed for rendering must therefore be y down. The definitions stay outside
    // this transform.
    SetAttribute(inner, "transform", axis == Axis::YUp ? "scale(1 -1)" : "scale(1)");
    return definitions + Printed(inner);
}

Cel Drawing::RenderFlat(pugi::xml_node element, const Box& area, float scale) const {
    return Rasterise(Markup(element), Pixels(area.corner, scale), Pixels(area.size, scale), scale);
}

Cel Drawing::RenderLayer(const Layer& layer, const Box& area, float scale) const {
    const std::string markup = Markup(layer.element);
    const Box ink = Svg(markup, area).Bounds();
    // The ink grows by what the finish needs around it, and is then cut to the area. Both edges
    // are rounded, rather than a corner and a size, so the cut always falls on the area's own
    // pixel edges.
    const Box reach = ink.Grown(vec2(layer.finish->Reach()));
    const ivec2 first = glm::max(Pixels(reach.corner, scale), Pixels(area.corner, scale));
    const ivec2 last = glm::min(Pixels(reach.corner + reach.size, scale), Pixels(area.corner + area.size, scale));
    // A layer that draws nothing, or lies wholly outside the area, gives an empty cel, which Draw
    // skips.
    if (ink.size == vec2(0) || glm::any(glm::lessThanEqual(last, first))) return {};

    // Seeded by the element's own text, so that editing one shape leaves the others as they were.
    const Noise noise = Noise::Named(Printed(layer.element), Root().attribute("data-wrap") ? area.size.x : 0);
    const float extent = std::min(ink.size.x, ink.size.y);
    return ApplyFinish(Rasterise(markup, first, last - first, scale), *layer.finish, extent, scale, noise);
}

Cel Drawing::Render(pugi::xml_node element, const Box& area, float scale) const {
    const ivec2 corner = Pixels(area.corner, scale), size = glm::max(Pixels(area.size, scale), 1);
    // Cutting resamples a shape, which would soften the fine detail of a small picture.
    const int samples = float(size.x) * float(size.y) <= kLargestOversampled ? 2 : 1;
    // The corner is multiplied along with the size, so that halving brings it back exactly.
    Cel page{Image(size * samples), corner * samples};
    Canvas canvas(page);
    for (const Layer& layer : Layers(element)) {
        // The area is rebuilt from the rounded pixels. At scale 2 a corner at 3.3 units rounds to
        // pixel 7, so layers are cut from 3.5 units, which is pixel 14 of a doubled page.
        canvas.Draw(RenderLayer(layer, {vec2(corner) / scale, vec2(size) / scale}, scale * float(samples)));
    }
    return samples == 1 ? std::move(page) : page.Halved();
}

}  // namespace bake
