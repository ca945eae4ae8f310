#pragma once

#include <functional>

#include "engine/graphics/atlas.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

enum class PlayDirection { Forward, Reverse };

/// Shows the clips of an atlas; before any is played, the first frame of the first. Clips advance whether or not the
/// sprite is enabled or on screen, as long as its object is active, and by at most one frame a step.
class Sprite : public Renderer {
public:
    static void Describe(Schema<Sprite>& schema);

    const AtlasPtr& GetAtlas() const { return atlas; }
    /// Leaves the sprite without a current clip.
    void SetAtlas(AtlasPtr value);

    bool HasClip(std::string_view name) const { return atlas && atlas->FindClip(name); }
    /// Starts the clip afresh, and ends a pause. False, with nothing changed, when there is no such clip.
    bool Play(std::string_view name, PlayDirection direction = PlayDirection::Forward);
    /// The same, forwards, except that a clip that is already playing forwards goes on.
    bool KeepPlaying(std::string_view name);
    /// Keeps the clip and the frame, and reports no completion.
    void Stop() { playing = false; }
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    /// Also true while paused.
    bool IsPlaying() const { return playing; }
    /// Turns the current clip round where it is. The next Play chooses anew.
    void SetDirection(PlayDirection value) { direction = value; }

    /// The clip last played, even when it has ended; empty before the first.
    const std::string& ClipName() const;
    /// The clip after that one in the atlas, wrapping round; empty before the first.
    const std::string& NextClipName() const;
    /// Both are 0 without a current clip.
    int Frame() const { return frame; }
    int FrameCount() const;
    /// The seconds that the current clip takes to play through once at its own rate; 0 without a current clip.
    float ClipSeconds() const;
    /// Ignores a frame that the current clip lacks.
    void SetFrame(int value);

    /// The size of the atlas's first clip unless set. Setting it stretches every clip alike.
    Vec2 Size() const { return size.value_or(NaturalSize()); }
    void SetSize(Vec2 value) { size = value; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { size = {width, Height()}; }
    void SetHeight(float height) { size = {Width(), height}; }

    /// That of the whole size, not of the frame on show.
    Bounds LocalBounds() override;
    void Submit(DrawList& list) override;
    void OnCreate() override;

    bool mirrored = false;  // left to right, about the sprite's origin
    Vec3 offset;            // of the sprite's origin from its object's
    /// Called once when a clip that does not loop has shown its last frame for that frame's time.
    std::function<void()> onComplete;

private:
    friend class SpritePump;

    Vec2 NaturalSize() const { return atlas ? atlas->clips.front().size : Vec2(); }
    Mat4 ToWorld() override;
    void Advance(float seconds);

    AtlasPtr atlas;
    std::string firstClip;
    std::optional<Vec2> size;

    const Atlas::Clip* clip = nullptr;
    int frame = 0;
    float framePhase = 0;  // the part of the frame's time that has passed
    PlayDirection direction = PlayDirection::Forward;
    bool playing = false;
    bool paused = false;
    bool isPumped = false;
    Mesh quad;
};

}  // namespace engine
