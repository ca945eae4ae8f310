/*
 * Reads a level's plan from a drawing and answers questions about it. Rooms become boxes in world
 * coordinates, y up, while the ground group is rendered flat and classified pixel by pixel into a
 * grid of Matter, y down. The constructor checks the page, then reads both; the other methods only
 * query the result. World points reach the grid through At, which turns y over, whereas Coverage
 * and InSight work with y down throughout.
 */
#include "bake/terrain/layout.h"

#include <array>

#include <fmt/format.h>

#include "bake/art/props.h"

namespace bake {
namespace {

constexpr int kUnitsPerCell = 2;
/// How far past a room the widest and the tallest window see, with some to spare.
constexpr vec2 kSight{240, 60};

/// By Matter.
constexpr std::array<uint32_t, 4> kPhysicsColours{0xFFFFFFFF, 0xFF000000, 0xFFFF00FF, 0xFF00FFFF};

// A fully transparent pixel is Air whatever its colour. Any other must equal a table entry, alpha
// included, and its index there is the enumerator: black is at 1, so it gives Ground. A
// half-transparent edge pixel matches nothing and throws.
Matter Classify(uint32_t pixel) {
    if (pixel >> 24 == 0) return Matter::Air;
    const auto found = std::ranges::find(kPhysicsColours, pixel);
    if (found == kPhysicsColours.end()) {
        throw std::runtime_error(
            fmt::format("the ground holds #{:06x}: use black, white, magenta and cyan", pixel & 0xFFFFFF));
    }
    return Matter(found - kPhysicsColours.begin());
}

// The corner holds the lowest coordinates, so the far edge becomes the new corner: y 360 with
// height 360 turns into y -720. Applying it twice gives the box back.
Box TurnedOver(Box box) {
    return {{box.corner.x, -box.corner.y - box.size.y}, box.size};
}

// The comparison is strict, so boxes that merely share an edge do not overlap, and a room does not
// claim the pieces beside it.
bool Overlap(const Box& a, const Box& b) {
    return glm::all(glm::lessThan(glm::abs(a.Centre() - b.Centre()) * 2.0f, a.size + b.size));
}

/// The columns and rows of the pieces that a box touches.
std::vector<ivec2> PiecesUnder(const Box& box) {
    // Rounding outwards takes in partly covered pieces: x -100 with width 600 spans -0.2 to 1.04
    // pieces, hence columns -1, 0 and 1.
    const ivec2 first = glm::floor(box.corner / vec2(kPieceSize));
    const ivec2 last = glm::ceil((box.corner + box.size) / vec2(kPieceSize));
    std::vector<ivec2> pieces;
    ForEachCell(last - first, [&](int x, int y) { pieces.push_back(first + ivec2(x, y)); });
    return pieces;
}

bool IsSolid(Matter matter) {
    return matter == Matter::Ground || matter == Matter::Blot;
}

}  // namespace

pugi::xml_node Section(const Drawing& drawing, const char* id) {
    return drawing.Root().find_child_by_attribute("g", "id", id);
}

// The area is computed from the page, so page must stay declared before it.
Layout::Layout(const Drawing& drawing) : page(drawing.ViewBox()), area(TurnedOver(page).Grown(kSight)) {
    if (glm::mod(vec4(page.corner, page.size), vec4(kPieceSize, kPieceSize)) != vec4(0)) {
        throw std::runtime_error("the viewBox must lie on the grid of 480 by 360 units");
    }
    ReadRooms(drawing);
    ReadMatter(drawing);
}

void Layout::ReadRooms(const Drawing& drawing) {
    const auto nextName = [&] { return fmt::format("Room{}", rooms.size() + 1); };
    for (const pugi::xml_node rect : Section(drawing, "rooms").children("rect")) {
        const auto number = [&](const char* name, int fallback) {
            return rect.attribute(name).as_float(float(fallback));
        };
        const Box box{{number("x", 0), number("y", 0)},
                      {number("width", kPieceSize.x), number("height", kPieceSize.y)}};
        const char* edge = HasClass(rect, "start") ? "StartScreen" : HasClass(rect, "end") ? "EndScreen" : "";
        rooms.push_back({rect.attribute("id").as_string(nextName().c_str()), box, edge});
        // Twice the distance between centres plus the room's size may equal the page's size but
        // not exceed it. In a page 960 wide, a room 480 wide may sit 240 off centre, flush with
        // the edge.
        if (glm::any(glm::greaterThan(glm::abs(box.Centre() - page.Centre()) * 2.0f + box.size, page.size))) {
            throw std::runtime_error(rooms.back().name + " reaches beyond the viewBox");
        }
    }
    // A drawing without room rects gets one room for each piece of the page.
    if (!rooms.empty()) return;
    for (const ivec2& piece : PiecesUnder(page)) rooms.push_back({nextName(), {piece * kPieceSize, kPieceSize}});
}

void Layout::ReadMatter(const Drawing& drawing) {
    const pugi::xml_node ground = Section(drawing, "ground");
    if (!ground) throw std::runtime_error("there is no <g id=\"ground\">");
    // Must precede the rendering: smoothed edges would blend colours, and Classify refuses blends.
    SetAttribute(ground, "shape-rendering", "crispEdges");
    matter = drawing.RenderFlat(ground, area, kScale).image.Map(Classify);

    // Ground that touches the page's edge runs on beyond it.
    const ivec2 first = kSight * kScale, last = matter.size - first - 1;
    // Air in the margin takes the matter of the nearest cell on the page. Inside the page the
    // clamp changes nothing, so air there stays air, and the cells being copied from are never
    // altered on the way.
    ForEachCell(matter.size, [&](int x, int y) {
        if (matter(x, y) == Matter::Air)
            matter(x, y) = matter(std::clamp(x, first.x, last.x), std::clamp(y, first.y, last.y));
    });
}

Matter Layout::At(vec2 point) const {
    const ivec2 pixel = glm::floor((vec2(point.x, -point.y) - area.corner) * kScale);
    return matter.Clamped(pixel.x, pixel.y);
}

std::vector<ivec2> Layout::Pieces() const {
    std::vector<ivec2> pieces = PiecesUnder(page);
    std::erase_if(pieces, [&](ivec2 piece) {
        return std::ranges::none_of(rooms, [&](const Room& room) {
            return Overlap(room.box, {piece * kPieceSize, kPieceSize});
        });
    });
    return pieces;
}

Image Layout::PhysicsTexture(ivec2 piece) const {
    Image texture(kPieceSize / kUnitsPerCell);
    ForEachCell(texture.size, [&](int x, int y) {
        // The texture's top row is the highest in the world, so rows are counted from the bottom:
        // y 0 of 180 samples 359 units up. One sample per pixel, not an average, keeps the colours
        // exact.
        const vec2 centre = vec2(piece * kPieceSize) + (vec2(x, texture.size.y - 1 - y) + 0.5f) * float(kUnitsPerCell);
        texture(x, y) = kPhysicsColours[size_t(At(centre))];
    });
    return texture;
}

bool Layout::InSight(Box box) const {
    return std::ranges::any_of(rooms,
                               [&](const Room& room) { return Overlap(TurnedOver(room.box).Grown(kSight), box); });
}

Field Layout::Coverage(std::initializer_list<Matter> kinds) const {
    std::array<float, kPhysicsColours.size()> weights{};
    // At two pixels per unit, four pixels share a cell and each weighs 0.25, so a cell three
    // quarters full holds 0.75. Listing a kind twice does not count it twice.
    for (const Matter kind : kinds) weights[size_t(kind)] = 1 / (kScale * kScale);
    Field coverage(ivec2(area.size));
    ForEachCell(matter.size,
                [&](int x, int y) { coverage(x / int(kScale), y / int(kScale)) += weights[size_t(matter(x, y))]; });
    return coverage;
}

// Climbs out of solid matter first, then sinks by whole units to the first solid point, so the
// result lies just inside the ground: from 100.5 above a floor at 40 it ends at 39.5. Where no
// floor is found, the page's bottom edge stops it.
float Layout::FloorAt(vec2 point) const {
    while (IsSolid(At(point)) && point.y < page.corner.y + page.size.y) ++point.y;
    while (!IsSolid(At(point)) && point.y > page.corner.y) --point.y;
    return point.y;
}

}  // namespace bake
