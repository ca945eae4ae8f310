#include <chrono>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/graphics/drawing/batcher.h"
#include "engine/scene/world.h"
#include "framework/world/game_world_manager.h"
#include "playtest/project_folders.h"
#include "playtest/runner.h"

namespace {

namespace fs = std::filesystem;

/// Drawing every frame would take minutes, and neighbouring frames are much alike.
constexpr int kFramesBetweenDraws = 45;
/// The same as the game's own, since it decides how much memory the allocator keeps.
constexpr int kOwnMappingBytes = 256 << 10;
constexpr double kMiB = 1 << 20;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

/// The most memory this process has held at once since the last reset, in MiB.
double PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024 / kMiB;
    }
    throw std::runtime_error("the system does not report peak memory");
}

void ResetPeakMemory() {
    std::ofstream file("/proc/self/clear_refs");
    if (!(file << "5" << std::flush)) throw std::runtime_error("the system cannot forget the peak memory");
}

/// Reads every file below the folders, so that what follows finds them in the system's cache, as a second launch does.
/// Gives their size, without the hidden bookkeeping that is not installed.
std::uintmax_t ReadAll(const std::vector<std::string>& folders) {
    std::uintmax_t bytes = 0;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::vector<char> buffer(entry.file_size());
            file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            bytes += buffer.size();
        }
    }
    return bytes;
}

/// The worst of each figure, and where it was met.
class Worst {
public:
    void Note(const std::string& figure, double value, const std::string& where) {
        const auto [known, added] = figures.try_emplace(figure, value, where);
        if (!added && value >= known->second.first) known->second = {value, where};
    }

    void Print() const {
        for (const auto& [figure, worst] : figures) fmt::print("{:36}{:9.3f}  {}\n", figure, worst.first, worst.second);
    }

    double Of(const std::string& figure) const { return figures.at(figure).first; }

private:
    std::map<std::string, std::pair<double, std::string>> figures;
};

/// A figure that the game is held to, and the most it may be.
struct Goal {
    const char* figure;
    double value;
    double atMost;
};

void PrintGoals(const std::vector<Goal>& goals) {
    fmt::print("\n{:56}{:>9}{:>9}\n", "", "now", "at most");
    for (const auto& [figure, value, atMost] : goals) {
        fmt::print("{:56}{:9.1f}{:9.1f}  {}\n", figure, value, atMost, value <= atMost ? "holds" : "short");
    }
}

void NoteDrawing(playtest::HeadlessGame& game, Worst& worst, const std::string& where) {
    const engine::DrawStats stats = game.Draw();
    worst.Note("draw calls", stats.drawCalls, where);
    worst.Note("screens filled", stats.pixelsFilled / (game.GetOptions().size.width * game.GetOptions().size.height),
               where);
}

/// From nothing to the first picture of the first scene, and then the title menu drawn at every frame.
void MeasureLaunch(Worst& worst) {
    std::optional<playtest::HeadlessGame> game;
    const double launch = Milliseconds([&] {
        game.emplace();
        playtest::Runner(*game).Run(playtest::ParseScript("start\n", "launch.play"));
        game->Capture();
    });
    worst.Note("launch to first frame, warm, s", launch / 1000, "Boot");
    game->AroundEachStep([&](const std::function<void()>& step) {
        step();
        NoteDrawing(*game, worst, "menu");
    });
    playtest::Runner(*game).Run(playtest::ParseScript("until state MainMenu\nuntil ready\nwait 3\n", "menu.play"));
    worst.Note("peak memory in the menu, MiB", PeakMemory(), "menu");
}

/// What one solution gives beside its worst figures.
struct Play {
    double peakMemory = 0;             // MiB
    std::vector<double> levelChanges;  // ms
};

Play Measure(const fs::path& solution, Worst& worst) {
    const auto note = [&](const char* figure, double value) { worst.Note(figure, value, solution.stem()); };
    ResetPeakMemory();
    playtest::HeadlessGame game;
    Play play;
    std::vector<double> steps, draws;
    game.AroundEachStep([&](const std::function<void()>& step) {
        const int scenes = game.World().ScenesLoaded();
        const double time = Milliseconds(step);
        if (game.World().ScenesLoaded() != scenes) {
            // The first frame drawn in a scene also decodes and uploads its pictures. A fresh world's first scene
            // is a launch rather than a level change.
            if (scenes == 0) return;
            play.levelChanges.push_back(time + Milliseconds([&] { game.Capture(); }));
            note("level change, ms", play.levelChanges.back());
            return;
        }
        steps.push_back(time);
        if (engine::FrameCount() % kFramesBetweenDraws != 0) return;
        NoteDrawing(game, worst, solution.stem());
        game.Capture();
        draws.push_back(Milliseconds([&] { game.Capture(); }));
    });

    // The game draws from its first frame, so its context exists before any level changes.
    game.Draw();
    auto lines = playtest::ReadScript(solution);
    playtest::Runner(game).Run(lines);
    note("step median, ms", Percentile(steps, 0.5));
    note("step 99th percentile, ms", Percentile(steps, 0.99));
    note("draw and read back, ms", Percentile(draws, 0.5));
    note("respawn, ms", Milliseconds([] { JX_GameWorldManager::Instance->ResetLevel(); }));
    play.peakMemory = PeakMemory();
    note("peak memory in a level, MiB", play.peakMemory);
    return play;
}

/// The whole campaign's peak in one run, and how much more memory the second of two such runs in one process needs
/// than the first.
double MeasureCampaigns(Worst& worst) {
    const fs::path campaign = playtest::ProjectRoot() + "/tests/solutions/campaign.play";
    double peaks[2];
    for (double& peak : peaks) peak = Measure(campaign, worst).peakMemory;
    worst.Note("second campaign adds, MiB", peaks[1] - peaks[0], fmt::format("{:.1f} then {:.1f}", peaks[0], peaks[1]));
    return peaks[0];
}

void PlayShippedSolutions(benchmark::State& state) {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    Worst worst;
    for ([[maybe_unused]] auto turn : state) {
        const engine::DataFolders folders = playtest::ProjectFolders({}, false);
        worst.Note("baked data, MiB", static_cast<double>(ReadAll(folders.baked)) / kMiB, folders.baked.front());
        ReadAll(folders.sources);
        MeasureLaunch(worst);
        std::vector<fs::path> solutions;
        for (const auto& file : fs::directory_iterator(playtest::ProjectRoot() + "/tests/solutions")) {
            if (file.path().extension() == ".play" && file.path().stem().string().starts_with("World"))
                solutions.push_back(file.path());
        }
        std::ranges::sort(solutions);
        std::vector<double> peaks, levelChanges;
        for (const fs::path& solution : solutions) {
            const Play play = Measure(solution, worst);
            peaks.push_back(play.peakMemory);
            levelChanges.insert(levelChanges.end(), play.levelChanges.begin(), play.levelChanges.end());
        }
        const double campaignPeak = MeasureCampaigns(worst);
        worst.Print();
        fmt::print("\n{:36}{:9.3f}\n", "level change median, ms", Percentile(levelChanges, 0.5));
        PrintGoals({
            {"peak memory in a level, whole campaign in one run, MiB", campaignPeak, 215},
            {"peak memory in a level, median of single solutions, MiB", Percentile(peaks, 0.5), 180},
            {"peak memory in the menu, MiB", worst.Of("peak memory in the menu, MiB"), 130},
            {"level change, worst, from Boot or another scene, ms", worst.Of("level change, ms"), 200},
        });
    }
}
BENCHMARK(PlayShippedSolutions)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
