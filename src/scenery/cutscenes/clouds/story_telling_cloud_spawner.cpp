/*
 * Sends out clouds from a fixed pool at random intervals. Initialize creates the pool, and
 * LateReset disactivates its clouds, which makes them spare. UpdateState counts down to the next
 * spawn, and SpawnMovingFoggy launches the first spare cloud with a random pace from which its
 * depth and life follow. A cloud returns to the pool by itself when its life ends.
 */
#include "scenery/cutscenes/clouds/story_telling_cloud_spawner.h"

#include <algorithm>

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "scenery/cutscenes/clouds/story_telling_cloud.h"

namespace {

// The width is the whole range, not the deviation: 0.2 gives values from -0.1 to 0.1.
float Spread(float width) {
    return width * engine::RandomRange(-0.5f, 0.5f);
}

/// The same spread, drawn the other way round, as a cloud's pace and size are.
float MirroredSpread(float width) {
    return width * engine::RandomRange(0.5f, -0.5f);
}

}  // namespace

void JX_StoryTellingCloudSpawner::Describe(engine::Schema<JX_StoryTellingCloudSpawner>& schema) {
    using Self = JX_StoryTellingCloudSpawner;
    schema.Extends<JX_Logic>()
        .Field("movingFoggyPrefabs", &Self::movingFoggyPrefabs)
        .Field("maxFogsAtOnce", &Self::maxFogsAtOnce)
        .Field("moveDirection", &Self::moveDirection)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("spawnRangeWidth", &Self::spawnRangeWidth)
        .Field("spawnRangeHeight", &Self::spawnRangeHeight)
        .Field("timeBetweenSpawns", &Self::timeBetweenSpawns)
        .Field("foggyObjectsLifeTime", &Self::foggyObjectsLifeTime)
        .Field("baseSize", &Self::baseSize)
        .Field("spawnTimeRandomizePerc", &Self::spawnTimeRandomizePerc)
        .Field("sizeRandomizePerc", &Self::sizeRandomizePerc)
        .Field("speedRandomizePerc", &Self::speedRandomizePerc)
        .Field("zSpace", &Self::zSpace)
        .Field("zezoZFactor", &Self::zezoZFactor)
        .Rule("needs a cloud template", [](const Self& spawner) { return !spawner.movingFoggyPrefabs.empty(); })
        .On(msg::LateReset, &Self::LateReset);
}

void JX_StoryTellingCloudSpawner::Initialize() {
    JX_Logic::Initialize();
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // Launch positions are offsets from this object, so its z is the depth that clouds pass in
    // front of or behind.
    Owner().SetZ(world.zezoZ);
    // Counts what is already there, so running again adds no clouds beyond maxFogsAtOnce. The
    // index below needs at least one template, which the rule in Describe asks for.
    while (std::ssize(spawnedFogs) < maxFogsAtOnce) {
        const auto& kind = movingFoggyPrefabs[engine::RandomInt(0, static_cast<int>(movingFoggyPrefabs.size()))];
        spawnedFogs.push_back(world.CreateGameObject(kind, Owner().Position())->GetComponent<JX_StoryTellingCloud>());
    }
}

void JX_StoryTellingCloudSpawner::Reset() {
    JX_Logic::Reset();
    isSpawning = true;
    DrawTimeForNextSpawn();
    SetCloudsMoving(true);
}

void JX_StoryTellingCloudSpawner::LateReset() {
    for (const auto cloud : spawnedFogs) cloud->Disactivate();
}

LogicState JX_StoryTellingCloudSpawner::UpdateState() {
    // The countdown stands still while either flag is off and later resumes with the time that was
    // left.
    if (!cloudsMoving || !isSpawning) return currentState;
    timeForNextSpawn -= engine::DeltaTime();
    if (timeForNextSpawn < 0) {
        // A new wait is drawn even if no cloud turns out to be spare, so a missed spawn is dropped
        // rather than made up for.
        DrawTimeForNextSpawn();
        SpawnMovingFoggy();
    }
    return currentState;
}

void JX_StoryTellingCloudSpawner::DrawTimeForNextSpawn() {
    // With 0.3 seconds and a randomness of 0.2 the wait lies between 0.27 and 0.33 seconds.
    timeForNextSpawn = timeBetweenSpawns * (1 + Spread(spawnTimeRandomizePerc));
}

void JX_StoryTellingCloudSpawner::SetCloudsMoving(bool moving) {
    cloudsMoving = moving;
    for (const auto cloud : spawnedFogs) cloud->SetMoving(moving);
}

void JX_StoryTellingCloudSpawner::SpawnMovingFoggy() {
    const auto spare = std::ranges::find_if(
        spawnedFogs, [](auto cloud) { return cloud->GetCurrentState() == LogicState::Disactivated; });
    if (spare == spawnedFogs.end()) return;

    const float pace = 1 + MirroredSpread(speedRandomizePerc);
    // Relative to the highest pace possible. With a speedRandomizePerc of 0.5 the pace runs from
    // 0.75 to 1.25, so the share runs from 0.6 to 1.
    const float shareOfTopSpeed = pace / (1 + speedRandomizePerc / 2);
    // Falls as the pace rises: -0.1 for the slowest cloud and -0.5 for the fastest. With a
    // zezoZFactor of -0.4, clouds above nine tenths of the top speed get -1 and the rest 1. At a
    // zSpace of 0.5 the depths then run from 0.95 for the slowest to -1.25 for the fastest.
    const float farness = 0.5f - shareOfTopSpeed;
    const Vec3 offset{Spread(spawnRangeWidth), Spread(spawnRangeHeight),
                      farness * zSpace + (farness < zezoZFactor ? -1 : 1)};
    // Size is drawn independently of pace, but life is not: from a base of 5 seconds the fastest
    // cloud gets 5 * (1 + 1) = 10, and one at a share of 0.6 about 13.3.
    const float size = baseSize * (1 + MirroredSpread(sizeRandomizePerc));
    (*spare)->Launch(Owner().Position() + offset, moveDirection * moveSpeed * pace, size,
                     foggyObjectsLifeTime * (1 + 1 / shareOfTopSpeed));
}
