#pragma once

#include "scenery/spawners/moving_foggy_spawner.h"

class JX_Terrain;

/// Spawns its puffs only over the unpaintable ground of the piece that it lies on, or at its node if it finds none.
class JX_SpawnerMagentaEffect : public JX_MovingFoggySpawner {
public:
    static void Describe(engine::Schema<JX_SpawnerMagentaEffect>& schema);

    void Initialize() override;

private:
    Vec3 CalculateSpawnPosition() override;
    Vec3 GetNextSearchPosition() { return JX_MovingFoggySpawner::CalculateSpawnPosition(); }
    bool IsMagenta(Vec2 position) const;

    int maxFindIterations = 40;
    Ref<JX_Terrain> terrain;
};
