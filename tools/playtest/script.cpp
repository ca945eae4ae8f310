/*
 * Turns script text into the flat list of lines to run. Text is first split into cleaned, numbered
 * lines, then expanded in one pass that appends to a shared result, recursing for each `include`
 * and copying lines for each `repeat`. Bad input throws BadScript, so a caller gets a complete
 * list or none.
 */
#include "playtest/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

namespace playtest {
namespace {

constexpr int kMaxIncludeDepth = 16;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw BadScript(fmt::format("cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<Line> Split(const std::string& text, const std::filesystem::path& file) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    Line line{.file = file};
    while (std::getline(stream, line.text)) {
        ++line.number;
        line.text = line.text.substr(0, line.text.find('#'));
        // On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole text is
        // erased.
        line.text.erase(line.text.find_last_not_of(" \t\r") + 1);
        line.text.erase(0, line.text.find_first_not_of(" \t"));
        std::istringstream words(line.text);
        line.words.assign(std::istream_iterator<std::string>(words), {});
        if (!line.words.empty()) lines.push_back(line);
    }
    return lines;
}

void Expand(const std::string& text, const std::filesystem::path& file, int depth, std::vector<Line>& result) {
    struct Loop {
        Line opening;
        std::size_t first;
    };
    // Local to one call, so a `repeat` must find its `end` in the same file.
    std::vector<Loop> loops;

    for (const Line& line : Split(text, file)) {
        const std::string& verb = line.words.front();
        const auto refuse = [&](const char* problem) { throw BadScript(line.Describe() + ": " + problem); };
        if ((verb == "include" || verb == "repeat") && line.words.size() != 2) refuse("takes one word");

        if (verb == "include") {
            // Cycles are caught by depth alone: the script is at 0, and an `include` at depth 16
            // is refused.
            if (depth == kMaxIncludeDepth) refuse("includes itself");
            Expand(ReadText(line.PathOf(line.words[1])), line.PathOf(line.words[1]), depth + 1, result);
        } else if (verb == "repeat") {
            loops.push_back({line, result.size()});
        } else if (verb == "end") {
            if (loops.empty()) refuse("has no repeat");
            // The copy is needed because the resize destroys these lines. Inner loops are already
            // expanded here: `repeat 2`, a, `repeat 3`, b, `end`, `end` gives a b b b twice. A
            // count of 0 drops the body.
            const std::vector body(result.begin() + static_cast<std::ptrdiff_t>(loops.back().first), result.end());
            result.resize(loops.back().first);
            for (auto turns = static_cast<int>(ParseNumber(loops.back().opening.words[1])); turns > 0; --turns) {
                result.insert(result.end(), body.begin(), body.end());
            }
            loops.pop_back();
        } else if (depth == 0 || (verb != "profile" && verb != "meta" && verb != "start")) {
            result.push_back(line);
        }
    }
    if (!loops.empty()) throw BadScript(loops.back().opening.Describe() + ": has no end");
}

}  // namespace

std::string Line::Describe() const {
    return fmt::format("{}:{}: {}", file.string(), number, text);
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    return ParseScript(ReadText(file), file);
}

std::vector<Line> ParseScript(const std::string& text, const std::filesystem::path& file) {
    std::vector<Line> lines;
    Expand(text, file, 0, lines);
    return lines;
}

float ParseNumber(const std::string& word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be consumed, so "5s" fails. from_chars accepts "inf" and "nan", hence
    // the finite check.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw BadScript(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

}  // namespace playtest
