/*
 * Samples keyframe curves and writes the results to objects. Play picks a clip and poses it at
 * once; after that OnUpdate advances the time, and SetTime wraps or clamps it and applies each
 * track of the clip. Play has to succeed before SetTime has an effect, because it sets the current
 * clip.
 */
#include "engine/graphics/animation.h"

#include "engine/data/schema.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using Track = Animation::Track;

// Describe and Length walk this table, but Apply names each curve itself, so a new curve has to be
// added in both places.
constexpr std::pair<std::string_view, Animation::Keys Track::*> kCurves[] = {
    {"x", &Track::x},           {"y", &Track::y},           {"z", &Track::z},        {"rotation", &Track::rotation},
    {"scaleX", &Track::scaleX}, {"scaleY", &Track::scaleY}, {"alpha", &Track::alpha}};

float KeyTime(Vec2 key) {
    return key.x;
}

}  // namespace

void Track::Describe(Schema<Track>& schema) {
    schema.Field("object", &Track::object).Field("smooth", &Track::smooth);
    for (const auto& [name, curve] : kCurves) schema.Field(name, curve);
    schema.Rule("needs its keys in order of time", [](const Track& track) {
        return std::ranges::all_of(
            kCurves, [&](const auto& curve) { return std::ranges::is_sorted(track.*curve.second, {}, KeyTime); });
    });
}

float Track::Length() const {
    float length = 0;
    for (const auto& [name, curve] : kCurves) {
        // The last key is the latest one only because the rule in Describe demands sorted keys.
        if (!(this->*curve).empty()) length = std::max(length, KeyTime((this->*curve).back()));
    }
    return length;
}

void Track::Apply(Object& target, float time) const {
    const auto sample = [&](const Keys& keys, float unkeyed) {
        if (keys.empty()) return unkeyed;
        // Finds the first key later than the time, so the two keys around it never share a time
        // and the division below is not by zero. With keys (0, 10) and (2, 20) at time 0.5, t is
        // 0.25 and the value 12.5, or about 11.56 when smooth. Outside the keys the nearest end
        // value holds.
        const auto next = std::ranges::upper_bound(keys, time, {}, KeyTime);
        if (next == keys.begin()) return keys.front().y;
        if (next == keys.end()) return keys.back().y;
        const Vec2 last = *std::prev(next);
        const float t = (time - last.x) / (next->x - last.x);
        return Lerp(last.y, next->y, smooth ? glm::smoothstep(0.0f, 1.0f, t) : t);
    };

    const Vec3 position = target.LocalPosition();
    const Vec3 scale = target.LocalScale();
    target.SetLocalPosition({sample(x, position.x), sample(y, position.y), sample(z, position.z)});
    target.SetLocalScale({sample(scaleX, scale.x), sample(scaleY, scale.y), scale.z});
    if (!rotation.empty()) target.SetLocalEulerAngles({Vec2(target.LocalEulerAngles()), sample(rotation, 0)});
    if (const auto renderer = alpha.empty() ? nullptr : target.GetComponent<Renderer>()) {
        renderer->SetAlpha(sample(alpha, 1));
    }
}

void Animation::Clip::Describe(Schema<Clip>& schema) {
    schema.Required("name", &Clip::name).Field("loop", &Clip::loop).Field("tracks", &Clip::tracks);
}

float Animation::Clip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.Length());
    return length;
}

void Animation::Describe(Schema<Animation>& schema) {
    schema.Field("clips", &Animation::clips)
        .Field("clip", &Animation::firstClip)
        .Field("speed", &Animation::speed)
        .Rule("needs the clip that it starts with", [](const Animation& player) {
            return player.firstClip.empty() || std::ranges::count(player.clips, player.firstClip, &Clip::name) > 0;
        });
}

bool Animation::Play(std::string_view name) {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    if (clip == clips.end()) return false;
    if (playing && current == &*clip) return true;
    // Points into clips, so that vector must not change while a clip is current.
    current = &*clip;
    playing = true;
    SetTime(speed < 0 ? clip->Length() : 0);
    return true;
}

void Animation::SetTime(float seconds) {
    if (!current) return;
    const float length = current->Length();
    // glm::mod rounds down, so a looping clip also wraps when played backwards: -0.5 in a clip of
    // 2 seconds becomes 1.5. The length test avoids dividing by zero.
    time = current->loop && length > 0 ? glm::mod(seconds, length) : Clamp(seconds, 0.0f, length);
    for (const Track& track : current->tracks) track.Apply(track.object ? *track.object : Owner(), time);
}

void Animation::OnStart() {
    // A clip that was chosen before the start is kept.
    if (!current) Play(firstClip);
}

void Animation::OnUpdate() {
    if (!playing) return;
    SetTime(time + speed * DeltaTime());
    // SetTime has clamped the time, so a clip of 2 seconds that does not loop reaches exactly 2
    // and stops after its final pose was applied.
    playing = current->loop || (speed < 0 ? time > 0 : time < current->Length());
}

}  // namespace engine
