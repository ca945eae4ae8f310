/*
 * Times whole frames of two made-up scenes, one crowded with sprites and one of large layers with
 * a text. Each benchmark starts a headless game, fills it through Add and hands it to
 * MeasureFrames, which adds the camera, runs a few frames unmeasured and then times stepping,
 * drawing and finishing.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawing/batcher.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_mesh.h"
#include "playtest/headless_game.h"

namespace {

template <class T>
Ref<T> Add(Vec3 position) {
    const Ref<Object> object = engine::CreateObject("Thing");
    object->SetPosition(position);
    return object->AddComponent<T>();
}

/// A frame is timed until its last pixel is filled.
void MeasureFrames(benchmark::State& state, playtest::HeadlessGame& game) {
    // At depth -12 the camera lies outside the depths used by the scenes, which run from -7 to 0.
    Add<engine::Camera>({0, 0, -12});
    // First frames also decode and upload pictures, so five of them pass before the clock and the
    // allocation count start.
    for (int i = 0; i < 5; ++i) {
        game.Step();
        game.Capture();
    }

    engine::DrawStats stats;
    const std::size_t before = AllocationCount();
    for ([[maybe_unused]] auto turn : state) {
        game.Step();
        stats = game.Draw();
        // GL may return before the drawing is done; without this wait the time would cover little
        // more than handing over the commands.
        glFinish();
    }
    const auto allocations = static_cast<double>(AllocationCount() - before);
    const engine::Resolution screen = game.GetOptions().size;
    // The library divides this by the number of iterations: 600 allocations over 200 frames show
    // as 3.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    // These figures come from the last frame drawn, not from an average.
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["screensFilled"] = stats.pixelsFilled / (screen.width * screen.height);
}

void Draw2000Sprites(benchmark::State& state) {
    playtest::HeadlessGame game;
    const engine::AtlasPtr atlas = engine::LoadResource<engine::Atlas>("zezo/menu");
    for (int i = 0; i < 2000; ++i) {
        // Scattered depths keep the order of creation from being the order of depth.
        const auto sprite = Add<engine::Sprite>(
            {engine::RandomRange(-300, 300), engine::RandomRange(-160, 160), engine::RandomRange(-7, 0)});
        sprite->SetAtlas(atlas);
        sprite->SetSize({16, 18});
        sprite->SetColor({engine::RandomValue(), 1, 1});
        sprite->Play("IdleBabyZezo");
    }
    MeasureFrames(state, game);
}
// Wall time decides how many iterations run, and the CPU time covers the threads of the whole
// process.
BENCHMARK(Draw2000Sprites)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void DrawFourScreensAndAText(benchmark::State& state) {
    playtest::HeadlessGame game;
    // One opaque layer, then three at about half alpha that let the ones behind show through.
    for (const std::uint8_t alpha : {255, 128, 128, 128}) {
        const auto layer = Add<engine::MeshRenderer>({});
        layer->SetMesh(engine::Mesh::Quad({640, 360}));
        layer->OwnMaterial()->SetTexture(engine::Texture::FromImage({960, 540, {90, 120, 150, alpha}}));
        layer->OwnMaterial()->SetTextureOffset({0.3f, 0});
    }
    Add<engine::TextMesh>({0, 0, -1})->SetText("The last drop that fell from the quill");
    MeasureFrames(state, game);
}
BENCHMARK(DrawFourScreensAndAText)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
