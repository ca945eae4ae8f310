/*
 * Chooses how an art file is drawn and lists the bake jobs for the art folder. A pose file beside
 * the drawing makes it a puppet; otherwise the root's data-bake attribute asks for a sheet or an
 * atlas, and without it the view box becomes one picture. Each job draws its artwork, saves it,
 * and saves a halo as well if the artwork has one.
 */
#include "bake/art/picture.h"

#include "bake/art/drawing.h"
#include "bake/art/puppet.h"
#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr auto kRecipe = "art 7";

fs::path PoseFileOf(fs::path drawing) {
    return drawing.replace_extension(".yaml");
}

Artwork DrawPicture(const Drawing& drawing) {
    Cel picture = drawing.Render(drawing.Root(), drawing.ViewBox(), drawing.Scale());
    // Puts the origin in the middle of the picture: 200 by 100 pixels get the corner (-100, -50).
    picture.corner = -picture.image.size / 2;
    return {Artwork::Packing::Texture, drawing.Scale(), {{"Default", drawing.ViewBox().size, {std::move(picture)}}}};
}

Artwork DrawSheet(const Drawing& drawing, const std::string& kind) {
    if (kind != "sheet" && kind != "atlas") throw std::runtime_error("data-bake must be 'sheet' or 'atlas'");
    Artwork artwork{kind == "sheet" ? Artwork::Packing::Textures : Artwork::Packing::Atlas, drawing.Scale()};
    // Only groups directly below the root become clips; those without an id are passed over.
    for (const pugi::xml_node group : drawing.Root().children("g")) {
        if (!group.attribute("id")) continue;
        const Box box = drawing.BoxOf(group);
        artwork.clips.push_back({group.attribute("id").value(), box.size, {drawing.Render(group, box, artwork.scale)}});
    }
    if (artwork.clips.empty()) throw std::runtime_error("a sheet needs groups with ids");
    return artwork;
}

void BakeArtwork(const fs::path& file, const fs::path& shared, const std::string& name, const fs::path& out) {
    const Artwork artwork = DrawArtwork(file, shared);
    Save(artwork, name, out);
    if (artwork.halo > 0) Save(HaloOf(artwork), name + "-halo", out);
}

}  // namespace

Artwork DrawArtwork(const fs::path& file, const fs::path& shared) {
    if (fs::exists(PoseFileOf(file))) return DrawPuppet(PoseFileOf(file), shared);
    const Drawing drawing(file, shared);
    const pugi::xml_attribute kind = drawing.Root().attribute("data-bake");
    Artwork artwork = kind ? DrawSheet(drawing, kind.value()) : DrawPicture(drawing);
    artwork.exact = drawing.IsExact();
    return artwork;
}

fs::path DrawingOf(const fs::path& file) {
    return fs::exists(PoseFileOf(file)) ? DrawingOfPuppet(PoseFileOf(file)) : file;
}

void AddArtJobs(const Sources& sources, Jobs& jobs) {
    const fs::path folder = sources.root / "art";
    for (const fs::path& file : FilesBelow(folder)) {
        const std::string name = file.lexically_relative(folder).replace_extension();
        // With hero.svg beside hero.yaml, only the pose file counts as a source, so the pair
        // yields one job.
        const bool isSource = file.extension() == (fs::exists(PoseFileOf(file)) ? ".yaml" : ".svg");
        if (!isSource || name.starts_with("shared/")) continue;
        std::vector<fs::path> inputs = Drawing::Inputs(DrawingOf(file), sources.shared);
        inputs.push_back(file);
        // Captures by copy, because the file and name belong to this turn of the loop.
        jobs.push_back({file.lexically_relative(sources.root), kRecipe, inputs,
                        [=](const fs::path& out) { BakeArtwork(file, sources.shared, name, out); }});
    }
}

}  // namespace bake
