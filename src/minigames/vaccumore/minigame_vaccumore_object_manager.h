#pragma once

#include "framework/logic/logic.h"

class JX_LogicAlimentVaccumore;
class JX_LogicPlayerVaccumore;
class Morsel;

/// The sorting game's kitchen. It writes the menus, and drops into the scene the foods that are on them, and now and
/// then the bonus.
class JX_MinigameVaccumoreObjectManager : public JX_Logic {
public:
    static constexpr std::size_t kVaccumoreMenuSize = 6;

    static void Describe(engine::Schema<JX_MinigameVaccumoreObjectManager>& schema);

    /// Fills the pools.
    void CreateFoods(std::vector<Ref<JX_LogicPlayerVaccumore>> vaccumores);
    void Reset() override;
    /// The seconds between two foods, and the least and the random extra seconds between two bonuses.
    void InitializeValues(float timerSpawnAliments, float timerSpawnBonusMin, float timerSpawnBonusVariation);
    void UpdateManager();

    /// Lets one more kind into the menus, if there is one.
    void IncreaseDifferentMenuElements();
    /// Draws a kind for a menu, and sees to it that such a food will be launched.
    std::string GenerateOneAliment();
    /// From now on, what falls out at the bottom stays out.
    void NotRespawnTop() { mRespawnTop = false; }

private:
    struct Larder {
        engine::Template kind;
        std::vector<Ref<JX_LogicAlimentVaccumore>> foods;
    };

    static Ref<JX_LogicAlimentVaccumore> AddFood(Larder& larder);
    static Ref<JX_LogicAlimentVaccumore> GetFirstUnusedAliment(Larder& larder);
    void UpdateFoods();
    void UpdateBonus();
    void DrawBonusWait();
    Vec3 NextLaunchPoint();

    std::vector<engine::Template> mAlimentos;
    engine::Template mBonus;
    std::array<Vec3, 3> launchPoints{{{350, 150, -6.8f}, {-350, 50, -6.8f}, {350, 0, -6.8f}}};
    Vec3 mRespawnBonus{0, 150, -6.8f};
    float TimerSpawnAliments = 0;
    float TimerSpawnBonusMin = 0;
    float TimerSpawnBonusVariation = 0;

    std::vector<Ref<JX_LogicPlayerVaccumore>> diners;
    std::vector<Larder> larders;
    Ref<Morsel> bonus;
    /// One entry for each entry that a menu has had; eaten foods only hide, so they keep coming back.
    std::vector<Ref<JX_LogicAlimentVaccumore>> mSpawnList;
    int kindsInPlay = 0;
    int lastLaunchPoint = -1;
    bool mRespawnTop = true;
    float mTimer = 0;  // seconds
    float mTimerBonus = 0;
    float mTimeSpawnBonus = 0;
};
