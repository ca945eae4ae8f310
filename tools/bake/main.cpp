/*
 * Reads the command line and either bakes a whole source folder or saves a preview of a single
 * file. Both ways report failures on the error stream and through the exit code.
 */
#include <cstdlib>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "bake/driver/oven.h"
#include "bake/preview.h"
#include "bake/recipes.h"

namespace {

// Failed jobs don't stop the bake; their errors are printed together at the end, and one is enough
// for a failing exit code.
int BakeAll(const bake::Sources& sources, const bake::fs::path& out) {
    // A null result means that the variable is unset; it becomes an empty path, which turns the
    // shared cache off.
    const char* cache = std::getenv("QUILLMOOR_BAKE_CACHE");
    const bake::OvenSettings settings{out, cache ? cache : "", std::thread::hardware_concurrency()};
    const bake::BakeReport report = bake::Bake(bake::CollectJobs(sources), settings, std::cout);
    for (const std::string& error : report.errors) std::cerr << "error: " << error << '\n';
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    bake::Sources sources{.shared = "data/art/shared"};
    bake::fs::path out;
    bool previewing = false;
    bake::PreviewSettings preview;

    CLI::App app("Turns the game's sources into textures, atlases and audio.");
    app.add_option("source", sources.root, "A folder laid out like data/")->required();
    app.add_option("out", out, "The folder to bring up to date")->required();
    app.add_option("--shared", sources.shared, "The folder of palettes and props")->capture_default_str();
    app.add_flag("--preview", previewing, "Take one SVG as the source, and save a PNG of it");
    app.add_option("--zoom", preview.zoom, "Enlarge the preview")->check(CLI::Range(0.05, 16.0));
    app.add_option("--on", preview.backdrop, "The colour behind the preview")->capture_default_str();
    app.add_option("--clips", preview.clips, "Preview only these: A,B")->delimiter(',');
    app.add_option("--view", preview.view, "Preview part of a terrain: LEFT,BOTTOM,WIDTH,HEIGHT")
        ->delimiter(',')
        ->expected(4);
    // The exclamation mark makes this a negative flag: giving it sets the value to false.
    app.add_flag("!--no-grid", preview.grid, "Preview a terrain without coordinates");
    // Returns from main by itself after a parsing error or a request for help.
    CLI11_PARSE(app, argc, argv);

    if (!previewing) return BakeAll(sources, out);
    // Here the second positional argument is the PNG to write, not a folder.
    bake::Preview(sources.root, sources.shared, preview, out);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
