#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_StoryTellingCloud;

/// Sends clouds one way past the Zezo: the fastest in front of it, the others behind.
class JX_StoryTellingCloudSpawner : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_StoryTellingCloudSpawner>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    void SetCloudsMoving(bool moving);
    void SetSpawningClouds(bool spawning) { isSpawning = spawning; }
    bool GetCloudsMoving() const { return cloudsMoving; }

private:
    void LateReset();
    void DrawTimeForNextSpawn();
    void SpawnMovingFoggy();

    std::vector<engine::Template> movingFoggyPrefabs;
    int maxFogsAtOnce = 10;
    Vec3 moveDirection{0, 1, 0};
    float moveSpeed = 0.1f;  // units a second
    float spawnRangeWidth = 100;
    float spawnRangeHeight = 100;
    float timeBetweenSpawns = 0.3f;  // seconds
    float foggyObjectsLifeTime = 5;  // seconds; the slower a cloud, the more it is given on top
    float baseSize = 0.5f;
    float spawnTimeRandomizePerc = 0.2f;
    float sizeRandomizePerc = 0.3f;
    float speedRandomizePerc = 0.5f;
    float zSpace = 0.5f;
    float zezoZFactor = -0.4f;

    std::vector<Ref<JX_StoryTellingCloud>> spawnedFogs;
    float timeForNextSpawn = 0;
    bool cloudsMoving = true;
    bool isSpawning = true;
};
