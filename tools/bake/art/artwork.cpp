/*
 * Writes one Artwork to disk as WebP textures and a text sheet of page, frame and clip lines. Save
 * picks the route. A picture gets a texture and a sheet of its own, while an atlas first gathers
 * its distinct frames, lays them on shelves, draws them into pages and only then encodes those.
 * Clip lines name frames by their index, so the frame lines must be written in the order in which
 * the frames were gathered.
 */
#include "bake/art/artwork.h"

#include <numeric>

#include <fmt/format.h>

#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr int kPageSize = 2048;            // pixels
constexpr int kGutter = 4;                 // pixels between frames
constexpr size_t kLargePicture = 500'000;  // pixels

constexpr Compression kExact;
constexpr Compression kSmall{.quality = 88, .alphaStep = 3, .sharpColours = true};
constexpr Compression kLarge{.quality = 87, .alphaStep = 3};
constexpr Compression kFrames{.quality = 76, .alphaStep = 8, .sharpColours = true};
constexpr Compression kTiles{.quality = 78, .alphaStep = 6};

/// Where a frame lies in an atlas.
struct Slot {
    int page = 0;
    ivec2 position{0};
};

std::string PageLine(const std::string& texture, ivec2 size) {
    return fmt::format("page {} {} {}\n", texture, size.x, size.y);
}

// Both the place in the page and the offset from the origin move inwards by the overlap, so the
// border is stored but not shown: an image 68 wide at 4 with an overlap of 2 is listed at 6 with
// width 64. The last number turns the offset from y down to y up and names the bottom edge: a
// corner at y -30 and a height of 30 give 0, a frame that stands on the origin.
std::string FrameLine(const Cel& frame, Slot slot, int overlap) {
    // An empty frame still takes a line, or every later index in the clip lines would be off by
    // one.
    if (frame.image.Empty()) return "frame 0 0 0 0 0 0 0\n";
    const ivec2 position = slot.position + overlap, corner = frame.corner + overlap,
                size = frame.image.size - 2 * overlap;
    return fmt::format("frame {} {} {} {} {} {} {}\n", slot.page, position.x, position.y, size.x, size.y, corner.x,
                       -corner.y - size.y);
}

std::string ClipLine(const Clip& clip, const std::string& name, const std::vector<size_t>& frames) {
    return fmt::format("clip {} {} {} {} {} {}\n", name, clip.fps, clip.loops ? "loop" : "once", clip.size.x,
                       clip.size.y, fmt::join(frames, " "));
}

void SaveSheet(const Artwork& artwork, const std::string& lines, const std::string& name, const fs::path& out) {
    WriteFile(out / "art" / (name + ".sprite"), fmt::format("scale {}\n{}", artwork.scale, lines));
}

// The texture keeps its full size, while the frame line covers just the part that is not clear,
// found by the difference of the two corners. The clip must hold at least one frame.
void SavePicture(const Artwork& artwork, const Clip& clip, const std::string& name, const fs::path& out) {
    const Cel& whole = clip.frames.front();
    const Cel shown = whole.Trimmed();
    SaveTexture(whole.image, artwork.exact, name, out);
    const std::string frame = FrameLine(shown, {0, shown.corner - whole.corner}, 0);
    SaveSheet(artwork, PageLine(name, whole.image.size) + frame + ClipLine(clip, "Default", {0}), name, out);
}

/// Lays frames on shelves, the tallest first. Gives each frame's slot, and each page's size.
std::pair<std::vector<Slot>, std::vector<ivec2>> Shelve(const std::vector<Cel>& frames) {
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so frames of equal height keep their order and the same input gives the
    // same pages.
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return frames[index].image.size.y; });
    double area = 0;
    for (const Cel& frame : frames) area += (frame.image.size.x + kGutter) * (frame.image.size.y + kGutter);
    // Aims at a roughly square page with some room for waste. A hundred frames of 60 by 60 take 64
    // by 64 each, so the root of the area is 640 and the width 768, which holds 11 frames to a
    // shelf.
    const int width = std::min(kPageSize, int(std::sqrt(area) * 1.2));

    std::vector<Slot> slots(frames.size());
    std::vector<ivec2> pages{ivec2(kGutter)};
    ivec2 pen(kGutter);
    for (const size_t index : order) {
        const ivec2 size = frames[index].image.size + kGutter;
        // The next shelf starts below all that the page holds so far. A frame wider than the limit
        // is still placed when it comes first on its shelf, and the page grows to fit it.
        if (pen.x > kGutter && pen.x + size.x > width) pen = {kGutter, pages.back().y};
        // Likewise a frame too tall for any page is placed on a fresh one, rather than opening
        // pages without end.
        if (pen.y > kGutter && pen.y + size.y > kPageSize) pen = pages.emplace_back(kGutter);
        slots[index] = {int(pages.size()) - 1, pen};
        pages.back() = glm::max(pages.back(), pen + size);
        pen.x += size.x;
    }
    return {slots, pages};
}

void SaveAtlas(const Artwork& artwork, const std::string& name, const fs::path& out) {
    std::vector<Cel> frames;
    std::string pageLines, frameLines, clipLines;
    for (const Clip& clip : artwork.clips) {
        std::vector<size_t> indices;
        for (const Cel& frame : clip.frames) {
            // With an overlap the border must stay even where it is clear, because FrameLine takes
            // it off each side.
            const Cel kept = artwork.overlap > 0 ? frame : frame.Trimmed();
            // A frame equal to one already kept shares its index, so a repeated drawing is stored
            // once.
            indices.push_back(size_t(std::ranges::find(frames, kept) - frames.begin()));
            if (indices.back() == frames.size()) frames.push_back(kept);
        }
        clipLines += ClipLine(clip, clip.name, indices);
    }

    const auto [slots, sizes] = Shelve(frames);
    std::vector<Cel> pages;
    for (const ivec2& size : sizes) pages.push_back({Image(size)});
    for (size_t i = 0; i < frames.size(); ++i) {
        // Draw puts a cel at its own corner, so that corner is subtracted to land exactly on the
        // slot.
        Canvas(pages[slots[i].page]).Draw(frames[i], Translation(slots[i].position - frames[i].corner));
        frameLines += FrameLine(frames[i], slots[i], artwork.overlap);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string texture = fmt::format("{}.{}", name, i);
        const Compression lossy = artwork.overlap > 0 ? kTiles : kFrames;
        SaveWebp(pages[i].image, artwork.exact ? kExact : lossy, out / "art" / (texture + ".webp"));
        pageLines += PageLine(texture, sizes[i]);
    }
    SaveSheet(artwork, pageLines + frameLines + clipLines, name, out);
}

}  // namespace

void Save(const Artwork& artwork, const std::string& name, const fs::path& out) {
    if (artwork.packing == Artwork::Packing::Atlas) return SaveAtlas(artwork, name, out);
    // Under Texture each clip would be saved under the same name, so that packing suits a single
    // clip.
    for (const Clip& clip : artwork.clips) {
        SavePicture(artwork, clip, artwork.packing == Artwork::Packing::Texture ? name : name + '/' + clip.name, out);
    }
}

void SaveTexture(const Image& image, bool exact, const std::string& name, const fs::path& out) {
    const Compression lossy = image.cells.size() > kLargePicture ? kLarge : kSmall;
    SaveWebp(image, exact ? kExact : lossy, out / "art" / (name + ".webp"));
}

}  // namespace bake
