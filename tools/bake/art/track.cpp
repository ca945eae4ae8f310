/*
 * Expands a YAML node into one number or one word for each frame of a clip. ReadTrack offers the
 * node to Oscillate first; an empty answer sends it on to ReadKeys, whose sorted keys Interpolate
 * then samples frame by frame. ReadSteps is the counterpart for words, which hold rather than
 * blend. Both paths for numbers measure time against Timing::End.
 */
#include "bake/art/track.h"

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include <fmt/format.h>

#include "bake/art/noise.h"

namespace bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Curve = float (*)(float);

/// How a key is approached, over a time from 0 to 1.
const std::map<std::string, Curve> kEasings{
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }},
    {"step", [](float t) { return std::floor(t); }},
};

/// Shapes over a time counted in cycles.
const std::map<std::string, Curve> kOscillators{
    {"wave", [](float t) { return std::sin(2 * kPi * t); }},
    {"spring", [](float t) { return std::cos(2 * kPi * t); }},
    {"hop", [](float t) { return std::abs(std::sin(kPi * t)); }},
    {"ramp", [](float t) { return t - std::floor(t); }},
    {"shake", [](float t) { return 2 * Noise(0).Chance(int(t * 1000)) - 1; }},
};

struct Key {
    float value = 0;
    // Shapes the way towards this key from the one before. It may stay null on a key at frame 0,
    // because Interpolate eases only towards keys later than the frame it is given.
    Curve easing = nullptr;
};

Key ReadKey(const YAML::Node& node) {
    std::istringstream words(node.Scalar());
    float value = 0;
    std::string easing = "smooth";
    if (!(words >> value)) Refuse(node, "'" + node.Scalar() + "' is neither a number nor an oscillator");
    words >> easing;
    if (!kEasings.contains(easing)) Refuse(node, "unknown easing '" + easing + "'");
    return {value, kEasings.at(easing)};
}

std::map<float, Key> ReadKeys(const YAML::Node& track, Timing timing, float rest) {
    if (track.IsScalar()) return {{0.0f, ReadKey(track)}};
    if (track.size() == 0) Refuse(track, "a track needs keys");
    std::map<float, Key> keys;
    if (track.IsSequence()) {
        // A list is spread evenly with its last entry at End: three entries in a loop of 8 frames
        // land on 0, 4 and 8. Frame 8 is not drawn there, so the last entry is only approached.
        // The inner max keeps a single entry from dividing by zero.
        const float spacing = float(timing.End()) / float(std::max<size_t>(track.size() - 1, 1));
        for (size_t i = 0; i < track.size(); ++i) keys[float(i) * spacing] = ReadKey(track[i]);
        return keys;
    }
    for (const auto& key : track) keys[key.first.as<float>()] = ReadKey(key.second);
    // Interpolate needs a key at or before frame 0, so the rest value fills in when the map has
    // none.
    keys.try_emplace(0, Key{rest});
    // Closes the loop by heading back to the value at frame 0, unless the map has its own key at
    // End.
    if (timing.loops) keys.try_emplace(float(timing.End()), Key{keys[0].value, kEasings.at("smooth")});
    return keys;
}

float Interpolate(const std::map<float, Key>& keys, float frame) {
    const auto next = keys.upper_bound(frame);
    const auto last = std::prev(next);
    if (next == keys.end()) return last->second.value;
    // With a smooth key of 10 at frame 4 after a 0 at frame 0, frame 1 gives t = 0.25, eased to
    // 0.156, so the value is 1.56.
    const float t = (frame - last->first) / (next->first - last->first);
    return std::lerp(last->second.value, next->second.value, next->second.easing(t));
}

/// Reads "shape amplitude [cycles [phase [centre]]]"; empty if the text is something else.
std::vector<float> Oscillate(const std::string& text, Timing timing, float rest) {
    std::istringstream words(text);
    std::string shape;
    words >> shape;
    if (!kOscillators.contains(shape)) return {};
    std::array settings{1.0f, 1.0f, 0.0f, rest};
    // Once a word is missing or unreadable the stream stays failed, so that setting and those
    // after it keep their defaults.
    for (float& setting : settings) {
        if (float number = 0; words >> number) setting = number;
    }
    const auto [amplitude, cycles, phase, centre] = settings;
    std::vector<float> values;
    for (int frame = 0; frame < timing.frames; ++frame) {
        // "wave 5 2" in a loop of 8 frames reaches a quarter of a cycle at frame 1, which is its
        // peak of 5 above the centre.
        const float t = float(frame) / float(timing.End());
        const float damping = shape == "spring" ? (1 - t) * (1 - t) : 1;
        values.push_back(centre + amplitude * damping * kOscillators.at(shape)(t * cycles + phase));
    }
    return values;
}

}  // namespace

std::vector<float> ReadTrack(const YAML::Node& track, Timing timing, float rest) {
    std::vector<float> values = Oscillate(track.Scalar(), timing, rest);
    if (!values.empty()) return values;
    const std::map<float, Key> keys = ReadKeys(track, timing, rest);
    for (int frame = 0; frame < timing.frames; ++frame) values.push_back(Interpolate(keys, float(frame)));
    return values;
}

std::vector<std::string> ReadSteps(const YAML::Node& track, Timing timing) {
    if (track.IsSequence()) Refuse(track, "expected a word, or a map of frames to words");
    std::vector<std::string> steps(timing.frames, track.Scalar());
    if (track.IsScalar()) return steps;
    // The map runs in ascending order and each word fills to the end, so later ones overwrite: {2:
    // a, 5: b} over 8 frames leaves 0-1 empty, 2-4 a and 5-7 b.
    for (const auto& [frame, word] : track.as<std::map<int, std::string>>()) {
        std::fill(steps.begin() + std::clamp(frame, 0, timing.frames), steps.end(), word);
    }
    return steps;
}

void Refuse(const YAML::Node& node, const std::string& reason) {
    throw YAML::Exception(node.Mark(), reason);
}

}  // namespace bake
