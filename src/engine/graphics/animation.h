#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Plays keyframe clips, one at a time, on its object and that object's descendants.
class Animation : public Component {
public:
    /// Pairs of a time in seconds and a value, in order of time.
    using Keys = std::vector<Vec2>;

    /// The curves of one object. What has no keys is left alone.
    struct Track {
        static void Describe(Schema<Track>& schema);

        float Length() const;
        void Apply(Object& target, float time) const;

        Ref<Object> object;  // none for the player's own
        bool smooth = true;  // eases into and out of each key
        Keys x, y, z, rotation, scaleX, scaleY, alpha;
    };

    struct Clip {
        static void Describe(Schema<Clip>& schema);

        float Length() const;

        std::string name;
        bool loop = false;
        std::vector<Track> tracks;
    };

    static void Describe(Schema<Animation>& schema);

    /// Starts the clip from its beginning, or at a negative speed from its end; one that is playing goes on.
    /// False when there is no such clip.
    bool Play(std::string_view name);
    void Stop() { playing = false; }
    /// A clip that does not loop stops, in its final pose, at either end.
    bool IsPlaying() const { return playing; }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Seconds into the clip last played.
    float Time() const { return time; }
    void SetTime(float seconds);

    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Clip> clips;
    std::string firstClip;
    float speed = 1;

    const Clip* current = nullptr;
    float time = 0;
    bool playing = false;
};

}  // namespace engine
