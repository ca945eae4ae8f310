/*
 * Turns the command line into one of three tasks: playing a script, checking all data or drawing a
 * level map. The option group makes the parser demand exactly one of them, so main can tell them
 * apart by which variable was filled. Faults travel as exceptions to main, which turns them into
 * exit codes.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "platform/graphics/sdl_media_decoder.h"
#include "playtest/checks/check.h"
#include "playtest/level_map.h"
#include "playtest/runner.h"

namespace {

enum ExitCode { kPassed = 0, kFailed = 1, kBadUsage = 2 };

engine::Resolution ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    engine::Resolution size;
    char rest = 0;
    // The %c has to find nothing: "1280x720" converts two values and passes, "1280x720p" converts
    // three and is refused. Reading at most five digits keeps the numbers within an int before the
    // range is checked.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 ||
        std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargest) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
    }
    return size;
}

ExitCode Check(const playtest::Options& options) {
    const auto findings = playtest::CheckData(options);
    for (const std::string& finding : findings) fmt::print(stderr, "{}\n", finding);
    fmt::print("{} problems found\n", findings.size());
    return findings.empty() ? kPassed : kFailed;
}

void Play(const playtest::Options& options, const std::string& script) {
    // The script is read before the game is built, so a fault in reading it costs no start.
    const auto lines = playtest::ReadScript(script);
    playtest::HeadlessGame game(options);
    playtest::Runner(game).Run(lines);
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Options options;
    std::string script;
    std::vector<std::string> map;
    bool check = false;
    bool challenge = false;

    CLI::App cli("Plays Quillmoor without a window, from a script.");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000));
    cli.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Window size, as WxH");
    cli.add_option("--saves", options.savesFolder, "Folder for saves, in place of a temporary one");
    cli.add_option("--data", options.dataFolder, "Scene, template and text sources")->check(CLI::ExistingDirectory);
    auto* task = cli.add_option_group("Task")->require_option(1);
    task->add_option("SCRIPT", script, "The script to play")->check(CLI::ExistingFile);
    task->add_flag("--check", check, "Load and validate all data");
    auto* mapOption = task->add_option("--map", map, "Draw a whole level: SCENE OUT.png")->expected(2);
    cli.add_flag("--challenge", challenge, "Map the challenge variant")->needs(mapOption);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& fault) {
        // A request for help also arrives as a ParseError, but with exit code 0, and so counts as
        // passed.
        return cli.exit(fault) == 0 ? kPassed : kBadUsage;
    }

    try {
        if (check) return Check(options);
        // With no check and no map, the group's rule leaves only the script.
        if (map.empty()) {
            Play(options, script);
        } else {
            platform::SavePng(playtest::DrawLevelMap(options, map[0], challenge), map[1]);
        }
        return kPassed;
    } catch (const std::exception& fault) {
        // Flushes what the script printed, so that it comes out ahead of the error.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", fault.what());
        // A script that cannot be understood is bad usage; other exceptions, such as a Failure
        // during play, count as a failed run.
        return dynamic_cast<const playtest::BadScript*>(&fault) ? kBadUsage : kFailed;
    }
}
