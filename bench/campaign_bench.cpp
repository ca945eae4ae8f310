#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/graphics/drawing/batcher.h"
#include "engine/scene/world.h"
#include "framework/world/game_world_manager.h"
#include "playtest/project_folders.h"
#include "playtest/runner.h"

namespace {

namespace fs = std::filesystem;

/// Drawing every frame would take minutes, and neighbouring frames are much alike.
constexpr int kFramesBetweenDraws = 45;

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

/// The worst of each figure, and the solution in which it was met.
class Worst {
public:
    void Note(const std::string& figure, double value, const std::string& solution) {
        if (value >= figures[figure].first) figures[figure] = {value, solution};
    }

    void Print() const {
        for (const auto& [figure, worst] : figures) fmt::print("{:28}{:9.3f}  {}\n", figure, worst.first, worst.second);
    }

private:
    std::map<std::string, std::pair<double, std::string>> figures;
};

void Measure(const fs::path& solution, Worst& worst) {
    const auto note = [&](const char* figure, double value) { worst.Note(figure, value, solution.stem()); };
    playtest::HeadlessGame game;
    std::vector<double> steps, draws;
    game.AroundEachStep([&](const std::function<void()>& step) {
        const int scenes = game.World().ScenesLoaded();
        const double time = Milliseconds(step);
        if (game.World().ScenesLoaded() != scenes) {
            // The first frame drawn in a scene also decodes and uploads its pictures.
            if (scenes > 0) note("level change, ms", time + Milliseconds([&] { game.Capture(); }));
            return;
        }
        steps.push_back(time);
        if (engine::FrameCount() % kFramesBetweenDraws != 0) return;
        const engine::DrawStats stats = game.Draw();
        game.Capture();
        draws.push_back(Milliseconds([&] { game.Capture(); }));
        note("draw calls", stats.drawCalls);
        note("screens filled", stats.pixelsFilled / (game.GetOptions().size.width * game.GetOptions().size.height));
    });

    auto lines = playtest::ReadScript(solution);
    playtest::Runner(game).Run(lines);
    note("step median, ms", Percentile(steps, 0.5));
    note("step 99th percentile, ms", Percentile(steps, 0.99));
    note("draw and read back, ms", Percentile(draws, 0.5));
    note("respawn, ms", Milliseconds([] { JX_GameWorldManager::Instance->ResetLevel(); }));
}

void PlayShippedSolutions(benchmark::State& state) {
    Worst worst;
    for ([[maybe_unused]] auto turn : state) {
        for (const auto& file : fs::directory_iterator(playtest::ProjectRoot() + "/tests/solutions")) {
            if (file.path().extension() == ".play" && file.path().stem().string().starts_with("World"))
                Measure(file, worst);
        }
    }
    worst.Print();
}
BENCHMARK(PlayShippedSolutions)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
