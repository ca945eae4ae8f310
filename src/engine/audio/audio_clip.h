#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources;

/// A baked Ogg Vorbis file. The clip only points at it; decoding is up to the device that plays it.
class AudioClip {
public:
    explicit AudioClip(std::string path) : file(std::move(path)) {}

    /// Takes a name such as "Music/PageTurn".
    static std::shared_ptr<AudioClip> Load(Resources& resources, std::string_view name);

    const std::string& File() const { return file; }
    /// In seconds, read from the file's two ends; 0 for a damaged file.
    double Length() const;

private:
    std::string file;
    mutable std::optional<double> length;
};

}  // namespace engine
