#pragma once

// The achievements for what befalls a level's creatures.

#include <vector>

#include "engine/engine.h"
#include "menus/achievements/check_for_achievement.h"

class JX_Logic;
class JX_PhysicsTrigger;

/// A Klimeth dies of anything but a cannon or the Void.
class CheckForAchievementKlimethNoShot : public CheckForAchievement {
public:
    using CheckForAchievement::CheckForAchievement;

    void InitializeLevel() override;
    void Update() override;

private:
    std::vector<Ref<JX_Logic>> klimeths;
};

/// Several enemies die in one way, within a short time.
class CheckForKillingSpree : public CheckForAchievement {
public:
    CheckForKillingSpree(Achievements achievement, std::size_t killsNeeded, float maxTime)
        : CheckForAchievement(achievement), killsNeeded(killsNeeded), maxTime(maxTime) {}

    void Reset() override { recentKills.clear(); }
    void Update() override;

protected:
    virtual bool Counts(const JX_Logic& enemy) const = 0;

    std::vector<Ref<JX_Logic>> enemies;

private:
    struct Kill {
        Ref<JX_Logic> enemy;
        float timeSinceKill = 0;
    };

    std::size_t killsNeeded;
    float maxTime;  // seconds
    std::vector<Kill> recentKills;
};

/// Four enemies burn within five seconds.
class CheckForAchievementDeathBringer : public CheckForKillingSpree {
public:
    explicit CheckForAchievementDeathBringer(Achievements achievement) : CheckForKillingSpree(achievement, 4, 5) {}

    void InitializeLevel() override;

private:
    bool Counts(const JX_Logic& enemy) const override;
};

/// Boxes flatten two Crawlaggars within a second.
class CheckForAchievementCaromShot : public CheckForKillingSpree {
public:
    explicit CheckForAchievementCaromShot(Achievements achievement) : CheckForKillingSpree(achievement, 2, 1) {}

    void InitializeLevel() override;

private:
    bool Counts(const JX_Logic& enemy) const override;
};

/// A box comes within a Skeltogoth's grasp.
class CheckForAchievementFeedMeSeymour : public CheckForAchievement {
public:
    using CheckForAchievement::CheckForAchievement;

    void InitializeLevel() override;
    void Update() override;

private:
    std::vector<Ref<JX_PhysicsTrigger>> skeltogothKillTriggers;
};

/// One particular level is left with all its enemies alive. A return to a checkpoint does not undo a kill.
class CheckForAchievementPacifist : public CheckForAchievement {
public:
    using CheckForAchievement::CheckForAchievement;

    void InitializeLevel() override;
    void Update() override;

private:
    static constexpr int kLevel = 404;

    std::vector<Ref<JX_Logic>> enemies;
    bool killedSomething = false;
};
