/*
 * Measures the engine's own overhead without drawing: stepping 5000 objects whose update does next
 * to nothing, and sending a message to an object on which one component in four listens. Idler
 * serves both, through OnUpdate and through the handler that Describe ties to kNudge.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "playtest/headless_game.h"

namespace {

const engine::Message<int> kNudge{"Nudge"};

struct Idler : engine::Component {
    static void Describe(engine::Schema<Idler>& schema) { schema.On(kNudge, &Idler::Nudge); }

    void OnUpdate() override { ++count; }
    void Nudge(int amount) { count += amount; }

    unsigned count = 0;
};

struct Bystander : engine::Component {};

void Step5000IdleComponents(benchmark::State& state) {
    playtest::HeadlessGame game;
    for (int i = 0; i < 5000; ++i) engine::CreateObject("Idler")->AddComponent<Idler>();
    // One step before the count keeps the first step's work on the new components out of the
    // figures.
    game.Step();
    const std::size_t before = AllocationCount();
    for ([[maybe_unused]] auto turn : state) game.Step();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(Step5000IdleComponents)->Unit(benchmark::kMillisecond);

void DeliverMessage(benchmark::State& state) {
    playtest::HeadlessGame game;
    const auto object = engine::CreateObject("Receiver");
    // Bystanders have no handler and are added before the one component that does.
    for (int i = 0; i < 3; ++i) object->AddComponent<Bystander>();
    object->AddComponent<Idler>();
    for ([[maybe_unused]] auto turn : state) object->Send(kNudge, 1);
}
BENCHMARK(DeliverMessage);

}  // namespace
