#pragma once

#include "framework/logic/logic.h"
#include "minigames/shyphonith/launch_settings.h"

class JX_LogicElementsShyphonith;

/// Keeps the tap game's boxes, bonuses and bombs, and throws them ever faster.
class JX_MinigameShyphonithObjectManager : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MinigameShyphonithObjectManager>& schema);

    /// Fills the pools, in time for the level to initialise what is in them.
    void CreateElements();
    void Reset() override;
    void InitializeValues(const LaunchSettings& values) { settings = values; }
    void UpdateManager();
    void CrashEmAll();

private:
    using Pool = std::vector<Ref<JX_LogicElementsShyphonith>>;

    void HideAllObjects();
    Ref<JX_LogicElementsShyphonith> DrawElement() const;

    engine::Template mBox, mBonus, mBomba;
    Vec3 mRespawnPosition{300, -170, -6};
    Pool mTargetsList, mBonusList, mBombsList;
    LaunchSettings settings;
    float mTimerRespawnObject = 0;  // seconds
    float mTimerChangeVelocity = 0;
    float mTimerRespawnChange = 0;
};
