#pragma once

#include "services/profiles/achievements.h"

/// Watches play for the deed behind one achievement.
class CheckForAchievement {
public:
    explicit CheckForAchievement(Achievements achievement) : mAchievement(achievement) {}
    virtual ~CheckForAchievement() = default;

    virtual void InitializeLevel() {}
    virtual void Reset() {}
    virtual void Update() {}

    /// By the selected profile: what one player has won, the next can still win.
    bool IsAchievementUnlocked() const;

protected:
    void AchievementUnlocked() const;

private:
    Achievements mAchievement;
};
