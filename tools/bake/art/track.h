#pragma once

#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace bake {

/// How many frames a clip has, and whether its last leads back to its first.
struct Timing {
    /// The frame at which the clip's motion is complete.
    int End() const { return loops ? frames : std::max(frames - 1, 1); }

    int frames = 1;
    bool loops = false;
};

/// A number for each frame, from a constant, a list or map of keys, or an oscillator. `rest` is the unposed value.
std::vector<float> ReadTrack(const YAML::Node& track, Timing timing, float rest);

/// A word for each frame, from one word or a map of frames to words. Empty before the first key.
std::vector<std::string> ReadSteps(const YAML::Node& track, Timing timing);

/// Throws an error that names the node's line.
[[noreturn]] void Refuse(const YAML::Node& node, const std::string& reason);

}  // namespace bake
