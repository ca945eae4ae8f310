#include <cstdlib>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "bake/driver/oven.h"
#include "bake/recipes.h"

namespace {

int BakeAll(const bake::Sources& sources, const bake::fs::path& out) {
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

    CLI::App app("Turns the game's sources into textures, atlases and audio.");
    app.add_option("source", sources.root, "A folder laid out like data/")->required();
    app.add_option("out", out, "The folder to bring up to date")->required();
    app.add_option("--shared", sources.shared, "The folder of palettes and props")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    return BakeAll(sources, out);
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
