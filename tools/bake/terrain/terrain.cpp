/*
 * Turns each terrain drawing into a bake job that writes the level's physics textures, art sheet
 * and template. The constructor reads the layout and stacks pictures into planes from back to
 * front, with the generated ground between the decorations. Save then goes through pieces, rooms
 * and planes, writing images and gathering the template's entries in one string. Layout,
 * decoration and choice of theme all come from the same drawing, so they agree on coordinates.
 */
#include "bake/terrain/terrain.h"

#include <regex>

#include <fmt/format.h>

#include "bake/art/artwork.h"
#include "bake/art/props.h"
#include "bake/driver/files.h"
#include "bake/terrain/blot_layer.h"
#include "bake/terrain/ground_art.h"

namespace bake {
namespace {

constexpr auto kRecipe = "terrain 8";
constexpr float kBehindZ = -4;
constexpr float kGroundZ = -5;
constexpr float kFrontZ = -8;
constexpr float kPropFooting = 1;     // units that a dropped prop sinks into the floor
constexpr ivec2 kTileSize{240, 240};  // pixels
constexpr int kTileOverlap = 2;       // pixels

/// The world that a terrain names, else the one whose number the scene bears, else the first.
std::string WorldOf(const fs::path& file) {
    // The order is that of the digit in the scene's name: World03 gives "peat". The pattern stops
    // at 5 because there are six names.
    static const std::array kWorlds{"margin", "shore", "moor", "peat", "kilns", "storm"};
    static const std::regex kNamed(R"re(data-world="(\w+)")re"), kNumbered("World0([0-5])");
    const std::string text = ReadFile(file), scene = file.stem();
    // Cuts the text at the end of the opening svg tag, so a data-world on an inner element is
    // ignored.
    const std::string root = text.substr(0, text.find('>', text.find("<svg")));
    std::smatch match;
    if (std::regex_search(root, match, kNamed)) return match[1];
    return kWorlds[std::regex_search(scene, match, kNumbered) ? std::stoi(match[1]) : 0];
}

std::string RoomEntry(const Room& room) {
    // The template takes the room's size in screens, so 960 by 360 units becomes 2 by 1.
    const vec2 centre = room.box.Centre(), screens = room.box.size / vec2(kPieceSize);
    const std::string edge = room.edge.empty() ? "" : ", screenCenterDisplacement: " + room.edge;
    return fmt::format(
        "    - {{template: Room, name: {}, at: [{}, {}], set: {{JX_Screen: {{relativeWidth: {}, relativeHeight: "
        "{}{}}}}}}}\n",
        room.name, centre.x, centre.y, screens.x, screens.y, edge);
}

}  // namespace

// The layout is built from the drawing, so drawing must stay declared before it. The calls below
// must run from back to front, since Decorate looks only at the last plane.
Terrain::Terrain(const fs::path& file, const fs::path& shared)
    : scene(file.stem()), drawing(file, shared, Drawing::Axis::YUp, WorldOf(file)), layout(drawing) {
    Decorate("behind", "Behind", kBehindZ);
    planes.push_back({"Ground", kGroundZ, DrawGround(layout, Theme(shared, drawing.World()), Noise::Named(scene))});
    // Has the ground's depth, so Decorate paints it onto the ground's picture instead of adding a
    // plane.
    Decorate("on", "Ground", kGroundZ);
    Decorate("front", "Front", kFrontZ);
}

void Terrain::Decorate(const char* section, std::string name, float z) {
    const pugi::xml_node group = Section(drawing, section);
    // A drawing may leave out any of the decoration groups; no plane is added then.
    if (!group) return;
    for (const pugi::xml_node prop : ElementsOf(group)) {
        if (!HasClass(prop, "drop")) continue;
        const vec2 start(prop.attribute("x").as_float(), prop.attribute("y").as_float());
        // A prop at y 100 above a floor at 40 gets a rise of 40 - 1 - 100 = -61.
        const float rise = layout.FloorAt(start) - kPropFooting - start.y;
        // The shift goes in front of the prop's own transform, so it applies last and in the
        // group's units, unaffected by any scaling or turning of the prop. It has to be set before
        // the group is rendered below.
        SetAttribute(prop, "transform", fmt::format("translate(0 {}) {}", rise, prop.attribute("transform").value()));
    }
    Cel picture = drawing.Render(group, layout.Area(), Layout::kScale);
    if (!planes.empty() && planes.back().z == z) return Canvas(planes.back().picture).Draw(picture);
    planes.push_back({std::move(name), z, std::move(picture)});
}

void Terrain::Save(const fs::path& out) const {
    std::string children = SavePieces(out);
    for (const Room& room : layout.Rooms()) children += RoomEntry(room);
    children += SaveArt(out);
    children += SaveBlotLayer(layout, scene, out);
    WriteFile(out / "templates/terrain" / (scene + ".yaml"),
              fmt::format("{}.Ground:\n  name: Ground\n  children:\n{}", scene, children));
}

std::string Terrain::SavePieces(const fs::path& out) const {
    std::string entries;
    for (const ivec2& piece : layout.Pieces()) {
        const std::string texture = fmt::format("terrain/{}/piece_{}_{}", scene, piece.x, piece.y);
        // Pieces are placed by their centres: column 1, row 0 lies at (720, 180).
        const ivec2 centre = piece * kPieceSize + kPieceSize / 2;
        SaveTexture(layout.PhysicsTexture(piece), true, texture, out);
        entries += fmt::format(
            "    - {{template: TerrainPiece, name: Piece_{}_{}, at: [{}, {}], set: {{JX_Terrain: {{physicsTexture: "
            "{}}}}}}}\n",
            piece.x, piece.y, centre.x, centre.y, texture);
    }
    return entries;
}

std::string Terrain::SaveArt(const fs::path& out) const {
    const std::string sheet = fmt::format("terrain/{}/art", scene);
    Artwork art{.scale = Layout::kScale, .overlap = kTileOverlap};
    std::string entries;
    for (const auto& [name, z, picture] : planes) {
        // The area divides into whole tiles because the page lies on the piece grid: a page of 480
        // by 360 units has an area of 960 by 480, which is 1920 by 960 pixels, or 8 by 4 tiles.
        ForEachCell(picture.image.size / kTileSize, [&, &name = name, z = z, &picture = picture](int x, int y) {
            const Cel tile = picture.Cropped(picture.corner + ivec2(x, y) * kTileSize, kTileSize).Trimmed();
            const Box box{vec2(tile.corner) / art.scale, vec2(tile.image.size) / art.scale};
            // A tile with no paint, or out of every room's sight, gets neither a clip nor an
            // entry.
            if (tile.image.Empty() || !layout.InSight(box)) return;
            const std::string clip = fmt::format("{}_{}_{}", name, x, y);
            // Cut from the whole picture and not from the trimmed tile, so the border holds the
            // neighbouring pixels and adjacent tiles overlap without a seam. A full tile of 240
            // pixels gives a frame of 244. The corner of -2 keeps the tile's own corner at the
            // origin.
            Cel frame = picture.Cropped(tile.corner - kTileOverlap, tile.image.size + 2 * kTileOverlap);
            frame.corner = -ivec2(kTileOverlap);
            art.clips.push_back({clip, box.size, {std::move(frame)}});
            // The template's y points up, so the tile's y is negated. The clip's name also names
            // the object.
            entries += fmt::format(
                "    - {{name: {0}, at: [{1}, {2}, {3}], components: {{Sprite: {{atlas: {4}, clip: {0}}}}}}}\n", clip,
                box.corner.x, -box.corner.y, z, sheet);
        });
    }
    bake::Save(art, sheet, out);
    return entries;
}

void AddTerrainJobs(const Sources& sources, Jobs& jobs) {
    for (const fs::path& file : FilesBelow(sources.root / "terrain", ".svg")) {
        std::vector<fs::path> inputs = Drawing::Inputs(file, sources.shared);
        // Terrain reads the world's theme as well, so that drawing and its own inputs count as
        // inputs of the job.
        std::ranges::copy(Drawing::Inputs(Theme::File(sources.shared, WorldOf(file)), sources.shared),
                          std::back_inserter(inputs));
        // Captures by copy, because the job outlives this pass of the loop and its variables.
        jobs.push_back({file.lexically_relative(sources.root), kRecipe, inputs,
                        [=](const fs::path& out) { Terrain(file, sources.shared).Save(out); }});
    }
}

}  // namespace bake
