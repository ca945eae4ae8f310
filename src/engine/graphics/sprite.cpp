/*
 * Plays an atlas's clips and draws the current frame as one quad. Play picks a clip and registers
 * the sprite with SpritePump, which then calls Advance to step the frame; Submit draws whatever
 * frame that left. The clip is a raw pointer into the atlas, and `playing` is true only while it
 * is set, so code that changes either must keep both in step.
 */
#include "engine/graphics/sprite.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/schema.h"
#include "engine/graphics/drawing/draw_list.h"
#include "engine/graphics/sprite_pump.h"

namespace engine {
namespace {

// ClipName and NextClipName return references, so the empty name has to outlive the call.
const std::string kNoClip;
/// Keeps a clip whose rate divides the game's from losing a step to rounding.
constexpr float kPhaseTolerance = 1e-4f;

}  // namespace

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Extends<Renderer>()
        .Field("atlas", &Sprite::atlas)
        .Field("clip", &Sprite::firstClip)
        .Field("size", &Sprite::size)
        .Field("mirrored", &Sprite::mirrored)
        .Field("offset", &Sprite::offset)
        .Rule("needs its clip to be in its atlas",
              [](const Sprite& sprite) { return sprite.firstClip.empty() || sprite.HasClip(sprite.firstClip); });
}

// The old clip pointer belongs to the old atlas and must go with it. Frame 0 suits Submit, which
// falls back to the first clip.
void Sprite::SetAtlas(AtlasPtr value) {
    atlas = std::move(value);
    clip = nullptr;
    frame = 0;
    playing = false;
}

bool Sprite::Play(std::string_view name, PlayDirection playDirection) {
    const auto index = atlas ? atlas->FindClip(name) : std::nullopt;
    if (!index) return false;
    clip = &atlas->clips[*index];
    direction = playDirection;
    // FrameCount reads the clip set just above. In reverse, a clip of 5 frames starts at frame 4.
    frame = direction == PlayDirection::Forward ? 0 : FrameCount() - 1;
    framePhase = 0;
    playing = true;
    paused = false;
    SpritePump::Drive(*this);
    return true;
}

bool Sprite::KeepPlaying(std::string_view name) {
    // Testing `playing` first keeps a null clip from being read. A paused clip counts as playing,
    // and stays paused.
    return (playing && direction == PlayDirection::Forward && clip->name == name) || Play(name);
}

const std::string& Sprite::ClipName() const {
    return clip ? clip->name : kNoClip;
}

const std::string& Sprite::NextClipName() const {
    if (!clip) return kNoClip;
    return clip == &atlas->clips.back() ? atlas->clips.front().name : std::next(clip)->name;
}

int Sprite::FrameCount() const {
    return clip ? static_cast<int>(clip->frames.size()) : 0;
}

float Sprite::ClipSeconds() const {
    return clip && clip->framesPerSecond > 0 ? static_cast<float>(FrameCount()) / clip->framesPerSecond : 0;
}

void Sprite::SetFrame(int value) {
    if (value >= 0 && value < FrameCount()) frame = value;
}

Bounds Sprite::LocalBounds() {
    const Vec3 half(NaturalSize() / 2.0f, 0);
    return {-half, half};
}

void Sprite::Submit(DrawList& list) {
    if (!atlas) return;
    const Atlas::Frame& shown = atlas->frames[(clip ? *clip : atlas->clips.front()).frames[frame]];
    if (!shown.page) return;
    quad.Clear();
    quad.AddQuad(shown.min, shown.max, shown.minUv, shown.maxUv);
    const Mat4 toWorld = ToWorld();
    for (const MaterialPtr& each : Materials()) list.Add({&quad, each.get(), shown.page}, toWorld);
}

void Sprite::OnCreate() {
    if (!clip) Play(firstClip);
}

Mat4 Sprite::ToWorld() {
    const Vec2 stretch = size && atlas ? *size / NaturalSize() : Vec2(1);
    // Scaling applies before the offset, so stretching and mirroring leave the offset alone.
    return glm::scale(glm::translate(Owner().WorldMatrix(), offset), {mirrored ? -stretch.x : stretch.x, stretch.y, 1});
}

void Sprite::Advance(float seconds) {
    if (!playing || paused || !Owner().IsActive()) return;
    framePhase += seconds * clip->framesPerSecond;
    // A 20-per-second clip in a game of 60 steps gains a third each step; three of them may sum to
    // just under 1, and the tolerance still lets the frame change.
    if (framePhase < 1 - kPhaseTolerance) return;
    // Time beyond the next frame is dropped, so that a long step is not followed by a rush.
    framePhase = framePhase < 2 ? framePhase - 1 : 0;

    const int next = frame + (direction == PlayDirection::Forward ? 1 : -1);
    if (clip->loops || (next >= 0 && next < FrameCount())) {
        // Adding the count first keeps reverse play from going negative: from frame 0 of 4, (-1 +
        // 4) % 4 gives 3.
        frame = (next + FrameCount()) % FrameCount();
        return;
    }
    // Cleared before the handler runs, so that a clip the handler starts is not stopped again.
    playing = false;
    if (onComplete) onComplete();
}

}  // namespace engine
