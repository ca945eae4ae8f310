/*
 * Animates a drawing from a YAML pose file. Elements with ids become parts in a tree, and the
 * drawing's layers are rendered once, as pieces tied to the part that holds them. For each clip,
 * settings and tracks are merged into a script, the script is spread into a pose per part and
 * frame, and the pieces are drawn through the transforms of their part and its ancestors. Pieces
 * have twice the resolution of the frames, which are halved at the end. A halo is made afterwards
 * from the finished frames.
 */
#include "bake/art/puppet.h"

#include <regex>
#include <set>

#include <fmt/format.h>

#include "bake/art/drawing.h"
#include "bake/art/props.h"
#include "bake/art/track.h"
#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr int kDeepestLikeness = 8;
constexpr float kDefaultFps = 24;
// Tracks for this part move the whole puppet, as every other part descends from it.
constexpr auto kRootPart = "root";

/// How one part differs from the drawing in one frame.
struct Pose {
    glm::mat3 Transform(vec2 pivot) const {
        // Columns come first in glm, so this is x - tan(lean) * y. With y down, a point 10 above
        // the pivot moves 10 to the right at 45 degrees.
        const glm::mat3 shear{1, 0, 0, -std::tan(glm::radians(lean)), 1, 0, 0, 0, 1};
        // Squash keeps the area: 0.25 makes a part 1.25 times as wide and 1 / 1.25 = 0.8 times as
        // high.
        const vec2 stretch = scale * vec2(sx * (1 + squash), sy / (1 + squash));
        // Read from the right: the pivot goes to the origin, the part is stretched, leant and
        // turned there, then put back with its offset.
        return Translation(pivot + vec2(x, y)) * Rotation(turn) * shear * Scaling(stretch) * Translation(-pivot);
    }

    float x = 0, y = 0, turn = 0, lean = 0, scale = 1, sx = 1, sy = 1, squash = 0, alpha = 1;
    bool shown = true;
};

const std::map<std::string, float Pose::*> kChannels{
    {"x", &Pose::x},   {"y", &Pose::y},   {"turn", &Pose::turn},     {"lean", &Pose::lean},   {"scale", &Pose::scale},
    {"sx", &Pose::sx}, {"sy", &Pose::sy}, {"squash", &Pose::squash}, {"alpha", &Pose::alpha},
};

/// A pose for each part.
using Frame = std::vector<Pose>;

/// A clip's entry in the pose file, merged with those that it is like.
struct Script {
    Timing timing;
    float fps = kDefaultFps;
    bool reversed = false;
    std::map<std::pair<size_t, std::string>, YAML::Node> tracks;  // by part and channel
};

class Puppet {
public:
    Puppet(const Drawing& drawing, float frameScale) : scale(2 * frameScale), size(drawing.ViewBox().size) {
        // Must come before the layers are gathered: PartHolding needs the parts, and the display
        // attributes have to be off the elements by then.
        FindParts(drawing.Root());
        const Box stage = drawing.ViewBox().Grown(size);
        for (const Layer& layer : drawing.Layers(drawing.Root(), true)) {
            pieces.push_back({drawing.RenderLayer(layer, stage, scale).Trimmed(), PartHolding(layer.element)});
        }
    }

    Clip Perform(const YAML::Node& poses, const std::string& name) const {
        // Later reads override earlier ones: first the default, then the entry for every clip,
        // then the clip itself.
        Script script{.fps = poses["fps"].as<float>(kDefaultFps)};
        if (poses["every"]) Read(poses["clips"], poses["every"], script, 0);
        Read(poses["clips"], poses["clips"][name], script, 0);
        Clip clip{name, size, {}, script.fps, script.timing.loops};
        for (const Frame& frame : FramesOf(script)) clip.frames.push_back(Draw(frame));
        // Done on finished frames, so tracks in a reversed clip are still written in forward time.
        if (script.reversed) std::ranges::reverse(clip.frames);
        return clip;
    }

private:
    struct Part {
        pugi::xml_node element;
        std::string name;
        size_t parent = 0;
        vec2 pivot{0};
        bool shown = true;
    };

    struct Piece {
        Cel cel;
        size_t part;
    };

    void FindParts(pugi::xml_node root) {
        parts.push_back({root, kRootPart});
        // Parents come first in this list, so the part that holds an element is known before the
        // element is entered, and every parent has a lower index than its children.
        for (pugi::xml_node element : ElementsOf(root)) {
            if (element != root && !element.attribute("id")) continue;
            if (element != root) {
                const size_t parent = PartHolding(element);
                // A part turns about its parent's pivot unless it names its own.
                parts.push_back({element, element.attribute("id").value(), parent, parts[parent].pivot});
            }
            if (element.attribute("data-pivot")) {
                const std::vector<float> pivot = Numbers(element, "data-pivot", 2);
                parts.back().pivot = {pivot[0], pivot[1]};
            }
            // The attribute becomes the part's resting state and leaves the element, so that a
            // show or pick track can bring the part in later.
            parts.back().shown = element.attribute("display").value() != std::string_view("none");
            element.remove_attribute("display");
        }
    }

    size_t PartHolding(pugi::xml_node element) const {
        const auto part = std::ranges::find(parts, element, &Part::element);
        // Climbs until an ancestor is a part. The element must lie within the drawing's root,
        // which ends the climb.
        return part == parts.end() ? PartHolding(element.parent()) : size_t(part - parts.begin());
    }

    size_t PartNamed(const std::string& name, const YAML::Node& mention) const {
        const auto part = std::ranges::find(parts, name, &Part::name);
        if (part == parts.end()) Refuse(mention, "unknown part '" + name + "'");
        return size_t(part - parts.begin());
    }

    void Read(const YAML::Node& clips, const YAML::Node& clip, Script& script, int depth) const {
        if (!clip.IsMap()) Refuse(clip, "a clip is a map");
        if (const YAML::Node like = clip["like"]) {
            for (const auto& name :
                 like.IsScalar() ? std::vector{like.Scalar()} : like.as<std::vector<std::string>>()) {
                // The depth limit also stops clips that are like each other in a ring.
                if (!clips[name] || depth > kDeepestLikeness) Refuse(like, "cannot be like '" + name + "'");
                Read(clips, clips[name], script, depth + 1);
            }
        }
        // Whatever the clip leaves out keeps the value merged so far: like a clip of 12 frames, it
        // has 12 too. The clips it is like are read above, so its own entries win.
        script.timing = {clip["frames"].as<int>(script.timing.frames), clip["loop"].as<bool>(script.timing.loops)};
        script.fps = clip["fps"].as<float>(script.fps);
        script.reversed = clip["reverse"].as<bool>(script.reversed);
        // Checked at each level, so a clip that others are like must itself come out with valid
        // numbers. The negated comparison refuses NaN as well.
        if (script.timing.frames < 1 || !(script.fps > 0)) Refuse(clip, "frames and fps must be above zero");

        static const std::set<std::string> kSettings{"like", "frames", "loop", "fps", "reverse"};
        for (const auto& entry : clip) {
            if (kSettings.contains(entry.first.Scalar())) continue;
            const size_t part = PartNamed(entry.first.Scalar(), entry.first);
            if (!entry.second.IsMap()) Refuse(entry.first, "a part takes a map of channels");
            // Assigning to a node would overwrite the track that it stands for.
            for (const auto& track : entry.second) script.tracks[{part, track.first.Scalar()}].reset(track.second);
        }
    }

    std::vector<Frame> FramesOf(const Script& script) const {
        Frame rest;
        for (const Part& part : parts) rest.push_back({.shown = part.shown});
        std::vector<Frame> frames(script.timing.frames, rest);
        // Tracks come sorted by part, and parents have lower indices. A parent's pick is therefore
        // applied before a child's own show, which has the last word.
        for (const auto& [target, track] : script.tracks) {
            const auto& [part, channel] = target;
            if (const auto number = kChannels.find(channel); number != kChannels.end()) {
                // Passes the channel's neutral value, such as 1 for scale and 0 for turn.
                const std::vector<float> values = ReadTrack(track, script.timing, Pose{}.*number->second);
                for (size_t i = 0; i < frames.size(); ++i) frames[i][part].*number->second = values[i];
            } else if (channel == "show" || channel == "pick") {
                const std::vector<std::string> words = ReadSteps(track, script.timing);
                for (size_t i = 0; i < frames.size(); ++i) {
                    // An empty word leaves the part as it was.
                    if (words[i].empty()) continue;
                    if (channel == "show") frames[i][part].shown = YAML::Node(words[i]).as<bool>();
                    if (channel == "pick") Pick(frames[i], part, PartNamed(words[i], track));
                }
            } else {
                Refuse(track, "unknown channel '" + channel + "'");
            }
        }
        return frames;
    }

    void Pick(Frame& frame, size_t parent, size_t chosen) const {
        // Starts after the root, which is recorded as its own parent and would otherwise be hidden
        // by its own pick.
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i].parent == parent) frame[i].shown = i == chosen;
        }
    }

    Cel Draw(const Frame& frame) const {
        std::vector<glm::mat3> transforms(parts.size(), glm::mat3(1));
        std::vector<float> opacities(parts.size(), 1);
        for (size_t i = 0; i < parts.size(); ++i) {
            // Poses are in drawing units and cels in pixels, so the transform is wrapped in the
            // scale: at 4 pixels a unit, an x of 3 moves a piece by 12 pixels.
            const glm::mat3 own = Scaling(vec2(scale)) * frame[i].Transform(parts[i].pivot) * Scaling(vec2(1 / scale));
            // Parents are finished before their children. The root multiplies by its own entry,
            // still the identity with an opacity of 1. A hidden part passes zero on to all its
            // descendants.
            transforms[i] = transforms[parts[i].parent] * own;
            opacities[i] = frame[i].shown ? opacities[parts[i].parent] * Saturate(frame[i].alpha) : 0;
        }

        // Bounds start at the origin, so the page has a valid size even if nothing is shown.
        vec2 first(0), last(0);
        for (const auto& [cel, part] : pieces) {
            if (opacities[part] == 0) continue;
            ForEachCell({2, 2}, [&, &cel = cel, part = part](int x, int y) {
                const vec2 corner = transforms[part] * vec3(cel.corner + ivec2(x, y) * cel.image.size, 1);
                first = glm::min(first, corner);
                last = glm::max(last, corner);
            });
        }
        // Rounds outwards to even numbers, as Halved requires. Division truncates towards zero,
        // hence the extra step: -7.5 becomes -7, -3, -4 and finally -8, while 7.5 at the other end
        // becomes 8.
        const ivec2 corner = (ivec2(first) / 2 - 1) * 2;
        Cel page{Image((ivec2(last) / 2 + 1) * 2 - corner), corner};
        Canvas canvas(page);
        for (const auto& [cel, part] : pieces) {
            if (opacities[part] > 0) canvas.Draw(cel, transforms[part], opacities[part]);
        }
        return page.Halved().Trimmed();
    }

    float scale;  // of the pieces: twice that of the frames, so that turning them costs no sharpness
    vec2 size;
    std::vector<Part> parts;  // parents first
    std::vector<Piece> pieces;
};

Cel Halo(const Cel& frame, float width) {
    // Counted in pixels of the halved result, so the frame gains twice this on each side. A width
    // of 3 gives 8, thus 16 pixels, enough for a glow that ends at 7.5.
    const ivec2 margin(int(2 * width) + 2);
    const Cel padded = frame.Cropped((frame.corner / 2 - margin) * 2, (frame.image.size / 2 + 2 * margin) * 2);
    const Field distance = Blurred(DistanceTo(AlphaOf(padded.image)), 1);
    const Image white = distance.Map([&](float away) {
        const float glow = Saturate(1 - away / (2.5f * width));
        // Solid up to one pixel short of the width, then a faint glow. With a width of 4, a
        // distance of 2 is opaque, and at 5 the glow of 0.5 leaves 0.6 * 0.25 = 0.15.
        return Pack(vec4(std::max(Saturate(width - away), 0.6f * glow * glow)));
    });
    return Cel{white, padded.corner}.Halved();
}

}  // namespace

fs::path DrawingOfPuppet(const fs::path& poseFile) {
    // Searched for, not parsed, so that a broken pose file fails in its own job.
    static const std::regex kNamed(R"((?:^|\n)drawing: *(\S+))");
    const std::string text = ReadFile(poseFile);
    std::smatch match;
    // The path is relative to the pose file's folder. Without such a line at the left margin, the
    // drawing is the SVG of the same name.
    if (std::regex_search(text, match, kNamed)) return poseFile.parent_path() / match.str(1);
    return fs::path(poseFile).replace_extension(".svg");
}

Artwork HaloOf(const Artwork& puppet) {
    Artwork halo = puppet;
    // Halo halves its result, so the scale follows to keep the size in world units. The width
    // passed below is in pixels of the full frames.
    halo.scale /= 2;
    for (Clip& clip : halo.clips) {
        for (Cel& frame : clip.frames) frame = Halo(frame, puppet.halo * puppet.scale);
    }
    return halo;
}

Artwork DrawPuppet(const fs::path& poseFile, const fs::path& shared) try {
    const YAML::Node poses = YAML::Load(ReadFile(poseFile));
    if (!poses["clips"]) Refuse(poses, "no clips");
    const Drawing drawing(DrawingOfPuppet(poseFile), shared);
    Artwork artwork{.scale = poses["scale"].as<float>(drawing.Scale()),
                    .exact = drawing.IsExact(),
                    .halo = poses["halo"].as<float>(0)};
    const Puppet puppet(drawing, artwork.scale);
    for (const auto& clip : poses["clips"]) {
        // Clips whose names begin with an underscore are not baked; they serve others through
        // like.
        if (!clip.first.Scalar().starts_with('_')) artwork.clips.push_back(puppet.Perform(poses, clip.first.Scalar()));
    }
    return artwork;
} catch (const YAML::Exception& error) {
    // YAML counts lines from zero. Other exceptions pass through unchanged.
    throw std::runtime_error(
        fmt::format("line {} of {}: {}", error.mark.line + 1, poseFile.filename().string(), error.msg));
}

}  // namespace bake
