/*
 * Times the physics update by itself, called directly on its manager without stepping or drawing
 * the game. The arena is a wavy floor between two walls, and the loop gives the walkers new orders
 * before each update to keep the crowd moving.
 */
#include <benchmark/benchmark.h>

#include "support/arena.h"
#include "terrain/physics/physics_manager.h"

namespace {

constexpr int kWalkers = 25;
constexpr int kStepsPerTurn = 90;

/// Fifty bodies awake in one crowd: walkers that turn, jump and push boxes over a hilly floor.
void PhysicsStepWith50Bodies(benchmark::State& state) {
    playtest::HeadlessGame game;
    Arena::Load(game,
                {[](Vec2 point) { return point.y < -200 + 20 * std::sin(point.x / 60) || std::abs(point.x) > 450; }});
    std::vector<Ref<JX_PhysicsCharacter>> walkers;
    for (int i = 0; i < kWalkers; ++i) {
        // Walkers stand 35 apart from -420 to 420, inside the walls at 450 on either side, each
        // with a box 50 below its own position.
        const float x = -420 + 35.0f * i;
        walkers.push_back(Arena::AddCharacter({x, -120}));
        Arena::Add<JX_PhysicsMovable>({x, -170});
    }

    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        ++step;
        for (int i = 0; i < kWalkers; ++i) {
            // Neighbours get opposite directions, and the whole crowd swaps them every 90 steps.
            // Walker 0 goes right during steps 1 to 89 and left from step 90.
            walkers[i]->SetNextMovement((step / kStepsPerTurn + i) % 2 ? MoveDirection::Left : MoveDirection::Right);
        }
        // One walker is told to jump in each step, so each gets its turn once in 25.
        walkers[step % kWalkers]->Jump();
        JX_PhysicsManager::Instance->UpdatePhysics();
    }
    // A check on the result rather than a time: how many walkers are inside the terrain at the
    // end.
    state.counters["inside"] = std::ranges::count_if(walkers, [](auto walker) { return walker->IsInsideTerrain(); });
}
BENCHMARK(PhysicsStepWith50Bodies)->Unit(benchmark::kMillisecond);

}  // namespace
