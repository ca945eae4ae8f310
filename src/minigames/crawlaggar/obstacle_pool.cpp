/*
 * Keeps a fixed set of obstacles made up front and reuses them, with the renderer's enabled flag
 * as the mark of use. Placing takes the first undrawn one, moves it and switches on its body and
 * picture. Scrolling shifts the next position of the bodies in use and frees what has fallen
 * behind. Create has to run first, or there is nothing to place.
 */
#include "minigames/crawlaggar/obstacle_pool.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"
#include "terrain/physics/physics_solid_movable.h"

namespace {

constexpr int kPoolSize = 15;
constexpr Vec3 kWaitingPlace{500, -57, -6.5f};
constexpr float kWidthsBehindRunner = 4;

}  // namespace

void ObstaclePool::Create(const engine::Template& obstacle) {
    for (int i = 0; i < kPoolSize; ++i) {
        const Ref<Object> object = JX_GameWorldManager::Instance->CreateGameObject(obstacle, kWaitingPlace);
        obstacles.push_back(
            {object, object->GetComponent<engine::Renderer>(), object->GetComponent<JX_PhysicsSolidMovable>()});
    }
}

void ObstaclePool::Place(Vec3 position) {
    const auto free = std::ranges::find_if(obstacles, [](const Obstacle& one) { return !one.renderer->IsEnabled(); });
    if (free == obstacles.end()) return;
    JX_GameWorldManager::Instance->RecycleGameObject(free->object, position);
    // The body's reset has taken it back to the waiting place.
    free->body->SetPositionWithoutDetectingCollisions(position);
    free->body->MoveToPosition(position);
    free->body->Enable();
    free->renderer->SetEnabled(true);
}

void ObstaclePool::Scroll(float distance, float runnerX) {
    for (const Obstacle& obstacle : obstacles) {
        // An obstacle 10 wide at x = 100 is freed once the runner is past 140.
        const float reach = kWidthsBehindRunner * obstacle.renderer->WorldBounds().Size().x;
        if (!obstacle.renderer->IsEnabled() || runnerX > obstacle.object->Position().x + reach) {
            obstacle.Free();
        } else {
            obstacle.body->nextPosition.x -= distance;
        }
    }
}

void ObstaclePool::FreeAll() {
    for (const Obstacle& obstacle : obstacles) obstacle.Free();
}

// Scroll also calls this on obstacles that are free already, hence the check before the body is
// disabled.
void ObstaclePool::Obstacle::Free() const {
    renderer->SetEnabled(false);
    if (body->IsEnabled()) body->Disable();
}
