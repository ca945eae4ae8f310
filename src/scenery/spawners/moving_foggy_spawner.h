#pragma once

#include <vector>

#include "framework/logic/logic.h"
#include "scenery/spawners/moving_foggy_material.h"

class JX_MovingFoggy;
class JX_Node;

/// Keeps an area around it supplied with puffs of fog, which drift towards the node below it or away from it.
class JX_MovingFoggySpawner : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MovingFoggySpawner>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    Vec3 GetMoveDirection(Vec3 currentPosition) const;
    float GetMoveSpeed() const { return moveSpeed; }
    const MovingFoggyMaterial& MaterialsFor(const engine::MaterialPtr& source);

protected:
    virtual Vec3 CalculateSpawnPosition();
    /// Runs the clock that times the puffs' fades.
    virtual void UpdateMaterials();

    Ref<JX_Node> movingToNode;
    std::vector<MovingFoggyMaterial> fogMaterials;

private:
    void SpawnMovingFoggy();
    Ref<JX_MovingFoggy> TakePuff();

    std::vector<engine::Template> movingFoggyPrefabs;
    int maxFogsAtOnce = 10;
    float spawnRangeWidth = 100;
    float spawnRangeHeight = 100;
    float moveSpeed = 0.1f;  // units per second
    bool expanding = false;
    float timeBetweenSpawns = 0.3f;  // seconds
    float foggyObjectsLifeTime = 5;
    float alphaCycleTime = 1.5f;

    bool canSpawn = false;
    std::vector<Ref<JX_MovingFoggy>> spawnedFogs;
    float currentTimeSinceLastSpawn = 0;
    float currentAlphaCycleTime = 0;
    float zDisplacement = 0;
};
