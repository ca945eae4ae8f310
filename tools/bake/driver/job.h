#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Where the sources are.
struct Sources {
    fs::path root;    ///< Laid out like data/.
    fs::path shared;  ///< The palettes and props that all drawings may use.
};

/// One unit of baking. It runs again only when its name, its recipe or the content of an input has changed.
struct Job {
    /// Unique, and shown in progress and errors: usually the source's path below the root.
    std::string name;
    /// Everything besides the inputs that decides the result: a version to raise when the code changes, parameters.
    std::string recipe;
    std::vector<fs::path> inputs;
    /// Writes the results into an empty folder, laid out like the baked one. Runs on any thread; throws on bad input.
    std::function<void(const fs::path& out)> run;
};

using Jobs = std::vector<Job>;

}  // namespace bake
