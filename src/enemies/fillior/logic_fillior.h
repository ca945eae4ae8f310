#pragma once

#include <vector>

#include "enemies/rooted_creature.h"

class JX_LogicMandakkar;

/// A nest that keeps a swarm of Mandakkars in the air, hatching the dead ones anew, and eats whatever touches it.
class JX_LogicFillior : public RootedCreature {
public:
    static void Describe(engine::Schema<JX_LogicFillior>& schema);

    JX_LogicFillior() : RootedCreature(-5.9f) {}

    void Initialize() override;
    void Reset() override;
    /// Puts the whole swarm straight on its hovering points.
    void LateReset();
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Those alive.
    int CountMandakkars() const;

private:
    LogicState UpdateIdle();
    /// Eats all that touches its top or sides. False when nothing does.
    bool CheckRoofCollision();
    void CheckBurning();

    void SpawnMandakkars();
    /// Readies a dead Mandakkar at that position, or else a new one, and answers its slot.
    size_t ProvideMandakkar(Vec3 position);
    /// The list's size when there is none.
    size_t FindEmptyMandakkarSlot() const;
    Vec3 GetMandakkarAfterSpawnPosition(size_t slot, Vec3 nestPosition) const;

    engine::Template mandakkarPrefab;
    int mandakkarMax = 1;
    int mandakkarsCreatedPerSpawnMax = 5;
    float timeBetweenSpawn = 1;  // seconds
    float positionRandomizerX = 10;
    float positionRandomizerY = 10;
    bool soundIgnoresPosition = false;

    Ref<JX_Physics> physicsComponent;
    std::vector<Ref<JX_LogicMandakkar>> mandakkarList;
    float timeBetweenSpawnNow = 0;
};
