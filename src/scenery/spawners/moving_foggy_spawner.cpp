/*
 * Feeds an area with puffs of fog and runs the one clock that times all their fades. Each update
 * may place one puff, taken from the retired ones in spawnedFogs or newly made while the cap
 * allows, and then advances the clock. The clock drives the shared material copies in
 * fogMaterials, so puffs with the same source material fade in step. Puffs call back for their
 * materials, direction and speed.
 */
#include "scenery/spawners/moving_foggy_spawner.h"

#include "framework/world/game_world_manager.h"
#include "level/node.h"
#include "scenery/spawners/moving_foggy.h"

namespace {

/// Each puff lies this much nearer than the last.
constexpr float kDepthStep = 0.00001f;

bool IsPuff(const engine::Template& prefab) {
    return prefab && prefab->GetComponent<JX_MovingFoggy>();
}

}  // namespace

void JX_MovingFoggySpawner::Describe(engine::Schema<JX_MovingFoggySpawner>& schema) {
    using Self = JX_MovingFoggySpawner;
    schema.Extends<JX_Logic>()
        .Field("movingFoggyPrefabs", &Self::movingFoggyPrefabs)
        .Field("maxFogsAtOnce", &Self::maxFogsAtOnce)
        .Field("spawnRangeWidth", &Self::spawnRangeWidth)
        .Field("spawnRangeHeight", &Self::spawnRangeHeight)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("expanding", &Self::expanding)
        .Field("timeBetweenSpawns", &Self::timeBetweenSpawns)
        .Field("foggyObjectsLifeTime", &Self::foggyObjectsLifeTime)
        .Field("alphaCycleTime", &Self::alphaCycleTime);
}

// The template list is tested for emptiness because all_of holds for an empty list. One unsuitable
// template is enough to stop all spawning, though the fade clock still runs.
void JX_MovingFoggySpawner::Initialize() {
    JX_Logic::Initialize();
    movingToNode = GetComponentInChildren<JX_Node>();
    canSpawn = movingToNode && !movingFoggyPrefabs.empty() && std::ranges::all_of(movingFoggyPrefabs, IsPuff);
    if (!canSpawn) engine::LogError("{} needs a node and templates of puffs", Name());
}

void JX_MovingFoggySpawner::Reset() {
    JX_Logic::Reset();
    currentTimeSinceLastSpawn = currentAlphaCycleTime = zDisplacement = 0;
}

// The timer restarts at zero instead of keeping the excess, so a long frame yields one puff, not a
// burst. With 0.3 seconds between spawns, a frame of one second still spawns once.
LogicState JX_MovingFoggySpawner::UpdateState() {
    currentTimeSinceLastSpawn += engine::DeltaTime();
    if (canSpawn && currentTimeSinceLastSpawn > timeBetweenSpawns) {
        currentTimeSinceLastSpawn = 0;
        SpawnMovingFoggy();
    }
    UpdateMaterials();
    return currentState;
}

void JX_MovingFoggySpawner::UpdateMaterials() {
    currentAlphaCycleTime += engine::DeltaTime();
    if (currentAlphaCycleTime > alphaCycleTime) {
        // Subtracting keeps the remainder: with a cycle of 1.5 seconds, a clock at 1.53 goes on
        // from 0.03, which gives a progress of 0.02. The puffs change stage before the copies take
        // that new progress.
        currentAlphaCycleTime -= alphaCycleTime;
        for (const auto puff : spawnedFogs) puff->EndStage();
    }
    for (MovingFoggyMaterial& copies : fogMaterials) copies.SetProgress(currentAlphaCycleTime / alphaCycleTime);
}

// A new source may make the vector grow and move its elements, so use the returned reference at
// once and do not store it.
const MovingFoggyMaterial& JX_MovingFoggySpawner::MaterialsFor(const engine::MaterialPtr& source) {
    const auto known = std::ranges::find(fogMaterials, source, &MovingFoggyMaterial::GetSource);
    return known != fogMaterials.end() ? *known : fogMaterials.emplace_back(source);
}

// When no puff is to be had, the timer has already restarted, so the next try comes a full
// interval later.
void JX_MovingFoggySpawner::SpawnMovingFoggy() {
    const auto puff = TakePuff();
    if (!puff) return;
    zDisplacement -= kDepthStep;
    // After about 100,000 steps the depth starts again at 0. Moving the existing puffs back by 1
    // keeps them behind the new one, whose own position is set afterwards.
    if (zDisplacement < -1) {
        zDisplacement = 0;
        for (const auto other : spawnedFogs) other->Owner().Move({0, 0, 1});
    }
    puff->Owner().SetPosition(CalculateSpawnPosition());
    puff->SetLifeTime(foggyObjectsLifeTime);
}

// Retired puffs are reused before the cap is tested, so reaching the cap does not end the supply.
// A template is chosen only for a new puff; a reused one keeps its own.
Ref<JX_MovingFoggy> JX_MovingFoggySpawner::TakePuff() {
    for (const auto puff : spawnedFogs) {
        if (puff->GetCurrentState() != LogicState::Disactivated) continue;
        puff->Reset();
        return puff;
    }
    if (std::ssize(spawnedFogs) >= maxFogsAtOnce) return nullptr;

    const auto& prefab = movingFoggyPrefabs[engine::RandomInt(0, static_cast<int>(movingFoggyPrefabs.size()))];
    const auto object = JX_GameWorldManager::Instance->CreateGameObject(prefab, Owner().Position(), Owner().Rotation());
    const auto puff = spawnedFogs.emplace_back(object->GetComponent<JX_MovingFoggy>());
    puff->SetSpawner(this);
    return puff;
}

// Taking off 0.5 centres the range on the spawner: a random value of 0.75 and a width of 100 give
// an offset of 25.
Vec3 JX_MovingFoggySpawner::CalculateSpawnPosition() {
    return Owner().Position() + Vec3{(engine::RandomValue() - 0.5f) * spawnRangeWidth,
                                     (engine::RandomValue() - 0.5f) * spawnRangeHeight, zDisplacement};
}

// Needs movingToNode. With the node at (0, 0), a puff at (3, 4) gets (0.6, 0.8) when expanding and
// (-0.6, -0.8) otherwise; depth plays no part.
Vec3 JX_MovingFoggySpawner::GetMoveDirection(Vec3 currentPosition) const {
    const Vec2 outwards = engine::Normalized(Vec2(currentPosition - movingToNode->Owner().Position()));
    return Vec3(expanding ? outwards : -outwards, 0);
}
