#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_LogicKlimethBox;

/// Keeps a box for each column above the floor, and lowers one at random at ever shorter intervals.
class JX_MiniGameKlimethObjectManager : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MiniGameKlimethObjectManager>& schema);

    void InitializeValues(float timerSpawn, float timerChangeSpawn, float timerSpawnVariation);
    void Initialize() override;
    void Reset() override;

    void UpdateManager();
    /// Drops a box of paint at once, if one is free.
    void ForceSpawnBox(float x);
    void FinishAllBoxes();
    float GetDropInterval() const { return TimerSpawn; }

private:
    struct TScreenRegion {
        Ref<JX_LogicKlimethBox> mBox;
        float mRespawnPositionX = 0;
    };

    /// The first column from that one on, and round again, whose box is free; or none.
    const TScreenRegion* FindFreeColumn(int first) const;

    engine::Template mBallon;
    std::vector<TScreenRegion> mObjectList;

    // In seconds.
    float TimerSpawnInitial = 0;
    float TimerSpawnVariation = 0;
    float TimerChangeSpawn = 0;
    float TimerSpawn = 0;
    float mTimer = 0;
    float mTimerChangeSpawn = 0;
};
