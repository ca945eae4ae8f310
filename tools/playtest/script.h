#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// The script asks for something that the language does not have.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game did not do what a line wanted.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Line {
    std::filesystem::path file;
    int number = 0;
    std::string text;  // without its comment
    std::vector<std::string> words;

    /// "file:number: text"
    std::string Describe() const;
    /// A path that the line gives, which is relative to its script.
    std::filesystem::path PathOf(const std::string& word) const { return file.parent_path() / word; }
};

/// The lines to run, with every `include` and `repeat` spelled out.
std::vector<Line> ReadScript(const std::filesystem::path& file);
/// The same for a script held in memory, as if it were the given file.
std::vector<Line> ParseScript(const std::string& text, const std::filesystem::path& file);

float ParseNumber(const std::string& word);

}  // namespace playtest
