#pragma once

#include <vector>

#include "engine/engine.h"

namespace engine {
class Renderer;
}
class JX_PhysicsSolidMovable;

/// A fixed stock of one kind of obstacle. One that is not drawn is free.
class ObstaclePool {
public:
    void Create(const engine::Template& obstacle);
    /// Does nothing when all are in use.
    void Place(Vec3 position);
    /// Moves those in use to the left, and frees those that are well behind the runner.
    void Scroll(float distance, float runnerX);
    void FreeAll();

private:
    struct Obstacle {
        void Free() const;

        Ref<Object> object;
        Ref<engine::Renderer> renderer;
        Ref<JX_PhysicsSolidMovable> body;
    };

    std::vector<Obstacle> obstacles;
};
