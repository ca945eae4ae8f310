#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/audio/signal.h"

namespace bake {

/// Runs the outside audio programs for one job, in a folder of its own that is gone afterwards.
class Studio {
public:
    /// The job's output folder.
    explicit Studio(std::filesystem::path out);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    std::string ScratchFile(std::string_view name) const { return scratch / name; }

    /// Returns what the program printed. Throws when it fails.
    std::string Run(std::vector<std::string> command) const;

    /// Reads a sound file of any rate through a chain of sox effects, such as "highpass 80 pad 0 1".
    Signal Read(const std::string& file, size_t channels, std::string_view effects) const;

    /// Sets the signal in a room, which lengthens it. The size goes from 0, a cupboard, to 1, a hall.
    void AddRoom(Signal& signal, float size) const;

    /// Limits and compresses the signal into the clip that the game knows by this path.
    void Publish(Signal signal, const std::string& clipPath) const;

private:
    /// Returns the sox arguments that describe and name the file.
    std::vector<std::string> WriteRaw(const Signal& signal) const;
    Signal Convert(const std::vector<std::string>& input, size_t channels, std::string_view effects) const;

    std::filesystem::path out;
    std::filesystem::path scratch;
};

}  // namespace bake
