#pragma once

#include <memory>
#include <vector>

#include "menus/achievements/check_for_achievement.h"

/// Watches play for the achievements that depend on what happens inside a level.
class AchievementChecker {
public:
    void Initialize();
    void InitializeLevel();
    void Reset() { CallOpenChecks(&CheckForAchievement::Reset); }
    void Update() { CallOpenChecks(&CheckForAchievement::Update); }

private:
    template <class Check, class... Settings>
    void Add(Settings... settings);
    void CallOpenChecks(void (CheckForAchievement::*operation)());

    std::vector<std::unique_ptr<CheckForAchievement>> achievementCheckList;
};
