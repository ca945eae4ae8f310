#pragma once

#include <vector>

#include "scenery/spawners/spawner_magenta_effect.h"

/// Lists the level's spawners of fog over unpaintable ground.
class JX_SpawnerMagentaManager {
public:
    void InitializeLevel() { levelMagentaSpawner = engine::FindComponents<JX_SpawnerMagentaEffect>(); }

    std::vector<Ref<JX_SpawnerMagentaEffect>> levelMagentaSpawner;
};
