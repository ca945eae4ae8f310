#pragma once

// The achievements for keeping at something.

#include <vector>

#include "engine/engine.h"
#include "menus/achievements/check_for_achievement.h"

class JX_CocoRain;
class JX_LogicCheckPoint;
class JX_PhysicsTrigger;

/// All the challenges of one world are cleared.
class CheckForAchievementVoidChapterCleared : public CheckForAchievement {
public:
    CheckForAchievementVoidChapterCleared(Achievements achievement, int firstLevel, int lastLevel)
        : CheckForAchievement(achievement), firstLevel(firstLevel), lastLevel(lastLevel) {}

    void Reset() override;

private:
    int firstLevel;
    int lastLevel;
};

/// The Zezo dies again and again at one checkpoint of a challenge.
class CheckForAchievementVoidIsHard : public CheckForAchievement {
public:
    using CheckForAchievement::CheckForAchievement;

    void InitializeLevel() override;
    void Reset() override;
    void Update() override;

private:
    static constexpr int kDeathsNeeded = 10;

    Ref<JX_LogicCheckPoint> lastRespawnPosition;
    int killCount = 0;
    bool zezoWasKilled = false;
};

/// One coconut bounces on and on.
class CheckForAchievementReboundKing : public CheckForAchievement {
public:
    using CheckForAchievement::CheckForAchievement;

    void InitializeLevel() override;
    void Update() override;

private:
    static constexpr int kBouncesNeeded = 20;

    std::vector<Ref<JX_CocoRain>> cannons;
};

/// The Zezo stays in a Vaccumore's wind. Time spent stuck to brown neither counts nor spoils the count.
class CheckForAchievementAgainstTheCurrent : public CheckForAchievement {
public:
    using CheckForAchievement::CheckForAchievement;

    void InitializeLevel() override;
    void Reset() override { elapsedTimeSinceTriggerEnter = 0; }
    void Update() override;

private:
    static constexpr float kSecondsNeeded = 10;

    std::vector<Ref<JX_PhysicsTrigger>> vaccumoreTriggers;
    float elapsedTimeSinceTriggerEnter = 0;
};
