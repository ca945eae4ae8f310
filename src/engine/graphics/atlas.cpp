/*
 * Builds an atlas from a text file, one line at a time. The first word of a line selects what it
 * adds, and later lines refer to earlier ones by index: frames to pages, clips to frames. The
 * order of lines therefore matters, and a line that cannot be used ends the load with an error
 * that gives its path and number.
 */
#include "engine/graphics/atlas.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/data/resources.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

/// Reads the lines that docs/art.md describes. Each step answers whether its line made sense.
class AtlasReader {
public:
    AtlasReader(Resources& store, Atlas& target) : resources(store), atlas(target) {}

    bool Read(const std::string& line) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        // Applies to the frames that follow, since ReadFrame divides by it as it reads.
        if (kind == "scale") return words >> pixelsPerUnit && pixelsPerUnit > 0;
        if (kind == "page") return ReadPage(words);
        if (kind == "frame") return ReadFrame(words);
        if (kind == "clip") return ReadClip(words);
        // Blank lines are accepted; an unknown first word is refused.
        return kind.empty();
    }

private:
    bool ReadPage(std::istream& words) {
        std::string name;
        words >> name;
        // A texture that is not found leaves a null page and refuses the line, so ReadFrame can
        // use its page without a null check.
        return atlas.pages.emplace_back(resources.Load<Texture>(name)) != nullptr;
    }

    bool ReadFrame(std::istream& words) {
        std::size_t page = 0;
        Vec2 topLeft, size, corner;
        if (!(words >> page >> topLeft.x >> topLeft.y >> size.x >> size.y >> corner.x >> corner.y)) return false;
        Atlas::Frame& frame = atlas.frames.emplace_back();
        // A frame of zero width stays empty, without a texture, but keeps its place so that the
        // indices of later frames hold.
        if (size.x == 0) return true;
        if (page >= atlas.pages.size()) return false;

        Texture* texture = atlas.pages[page].get();
        const Vec2 pageSize(texture->Width(), texture->Height());
        // The file measures down from the top of the page, while the frame's page coordinates go
        // up from the bottom. On a page 256 high, a frame at 16 from the top and 32 high starts at
        // 208.
        const Vec2 bottomLeft(topLeft.x, pageSize.y - topLeft.y - size.y);
        frame = {texture, corner / pixelsPerUnit, (corner + size) / pixelsPerUnit, bottomLeft / pageSize,
                 (bottomLeft + size) / pageSize};
        return true;
    }

    bool ReadClip(std::istream& words) {
        Atlas::Clip& clip = atlas.clips.emplace_back();
        std::string ending;
        words >> clip.name >> clip.framesPerSecond >> ending >> clip.size.x >> clip.size.y;
        clip.loops = ending == "loop";
        for (int frame = 0; words >> frame;) {
            // Only frames read so far count, so a clip must come after its frames.
            if (frame < 0 || frame >= std::ssize(atlas.frames)) return false;
            clip.frames.push_back(frame);
        }
        // Also catches a bad number before the list, because a failed stream yields no frames.
        return !clip.frames.empty();
    }

    Resources& resources;
    Atlas& atlas;
    float pixelsPerUnit = 1;
};

}  // namespace

AtlasPtr Atlas::Load(Resources& resources, std::string_view name) {
    const std::string path = fmt::format("art/{}.sprite", name);
    const auto text = resources.ReadFile(path);
    if (!text) return nullptr;

    auto atlas = std::make_shared<Atlas>();
    AtlasReader reader(resources, *atlas);
    std::istringstream lines(*text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (!reader.Read(line)) throw DataError(fmt::format("{}:{}: cannot use \"{}\"", path, number, line));
    }
    if (atlas->clips.empty()) throw DataError(path + ": no clips");
    return atlas;
}

// The result is an index into clips; of two clips with the same name the first is found.
std::optional<int> Atlas::FindClip(std::string_view name) const {
    const auto match = std::ranges::find(clips, name, &Clip::name);
    return match == clips.end() ? std::nullopt : std::optional(static_cast<int>(match - clips.begin()));
}

}  // namespace engine
