/*
 * Times painting over a hilly terrain: frames with a moving finger, drawing once the paint is used
 * up, and loading one piece of terrain. LoadHills comes first in each benchmark, and
 * SpendTheSupply then brings the level to the same heavily painted state, with strokes that follow
 * the curve given by OnSurface.
 */
#include <benchmark/benchmark.h>

#include "engine/graphics/drawing/batcher.h"
#include "framework/world/game_world_manager.h"
#include "support/arena.h"
#include "support/easel.h"
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush_manager.h"

namespace {

constexpr int kFramesPerSweep = 40;
constexpr float kHandStep = 10;  // world units a frame

/// Gentle hills, with their tops in view.
Vec2 OnSurface(float x) {
    // Heights swing between -68 and -52, and one full wave is about 377 units long.
    return {x, -60 + 8 * std::sin(x / 60)};
}

void LoadHills(playtest::HeadlessGame& game) {
    Arena::Load(game, {[](Vec2 point) { return point.y < OnSurface(point.x).y; }});
    Easel::FindAllInks();
}

/// Lays the inks in turn along the hills and then in layers below, until the supply is spent.
void SpendTheSupply() {
    // Starting from a reset level makes each call lay its strokes on fresh ground with a fresh
    // supply.
    JX_GameWorldManager::Instance->ResetLevel();
    // The number of layers is not fixed: the loop asks for the remaining paint after each stroke
    // and ends at zero.
    for (int layer = 0; JX_BrushManager::Instance->GetRemainingPaintingPercentage() > 0; ++layer) {
        std::vector<Vec2> points;
        // Steps 0 to 44 give 45 points from -220 to 220, and each further layer lies 14 units
        // lower.
        for (int step = 0; - 220 + static_cast<float>(step) * kHandStep <= 220; ++step) {
            points.push_back(OnSurface(-220 + static_cast<float>(step) * kHandStep) - Vec2(0, 14 * layer));
        }
        Easel::Stroke(kInks[layer % kInks.size()], points);
    }
}

/// Whole frames of the game, each with a finger moving over the spent supply.
void FrameWithBrush(benchmark::State& state, TerrainColor color) {
    playtest::HeadlessGame game;
    LoadHills(game);
    int frame = 0;
    for ([[maybe_unused]] auto turn : state) {
        // A sweep is 40 frames, from x = -200 to 190. Before each one the paint is laid anew with
        // the clock stopped, so that earlier sweeps do not change what a later one meets.
        if (frame == 0) {
            state.PauseTiming();
            SpendTheSupply();
            // Chosen after the strokes, which use the inks in turn.
            JX_BrushManager::Instance->SetSelectedBrushColor(color);
            state.ResumeTiming();
        }
        // The flag is true on the first frame of a sweep alone, which parts one stroke from the
        // next.
        Easel::Touch(OnSurface(-200 + kHandStep * static_cast<float>(frame)), frame == 0);
        game.Step();
        frame = (frame + 1) % kFramesPerSweep;
    }
}
BENCHMARK_CAPTURE(FrameWithBrush, Painting, TerrainColor::Green)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameWithBrush, Erasing, TerrainColor::Black)->Unit(benchmark::kMillisecond);

void DrawTheSpentSupply(benchmark::State& state) {
    playtest::HeadlessGame game;
    LoadHills(game);
    // Taken before any paint is laid, as the base for the counter below: 12 calls now and 30 later
    // would give 18.
    const int drawCallsWithoutPaint = game.Draw().drawCalls;
    SpendTheSupply();
    JX_BrushManager::Instance->HideParticlesEffect();
    // Sixty frames pass after the effect is hidden and before the timing begins.
    for (int frame = 0; frame < 60; ++frame) game.Step();

    int drawCalls = 0;
    // No step is taken between the draws, so the turns draw the same state.
    for ([[maybe_unused]] auto turn : state) drawCalls = game.Draw().drawCalls;
    state.counters["paintDrawCalls"] = drawCalls - drawCallsWithoutPaint;
}
BENCHMARK(DrawTheSpentSupply)->Unit(benchmark::kMillisecond);

void ReadOnePiece(benchmark::State& state) {
    playtest::HeadlessGame game;
    LoadHills(game);
    const Ref<JX_Terrain> piece = Easel::PieceAt({1, -1});
    for ([[maybe_unused]] auto turn : state) {
        // The reader is pointed at the piece before the load, and both are part of the timed work.
        piece->GetTerrainReader()->SetCurrentTerrain(piece);
        piece->ForceLoadEntireTerrain();
    }
}
BENCHMARK(ReadOnePiece)->Unit(benchmark::kMillisecond);

}  // namespace
