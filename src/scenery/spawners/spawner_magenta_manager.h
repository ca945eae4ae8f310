#pragma once

/// Lists the level's spawners of fog over unpaintable ground.
class JX_SpawnerMagentaManager {
public:
    void InitializeLevel() {}
};
