#pragma once

#include "minigames/shared/mini_game_with_lives.h"

class JX_HudRoundsCounter;
class JX_LogicPlayerVaccumore;
class JX_MinigameVaccumoreObjectManager;

/// The sorting game. Foods drift toward three mouths, and each must get only what it asks for. With time the kinds
/// grow in number and the draughts in strength.
class JX_MinigameVaccumoreLogic : public MiniGameWithLives {
public:
    static void Describe(engine::Schema<JX_MinigameVaccumoreLogic>& schema);

    JX_MinigameVaccumoreLogic() : MiniGameWithLives("Vaccumore") {}

    void Initialize() override;
    void Reset() override;
    void EndLevel() override;

private:
    struct Diner {
        static void Describe(engine::Schema<Diner>& schema);

        Ref<JX_LogicPlayerVaccumore> vaccumore;
        float TimerAddSuckPower = 0;  // seconds between two increases of its draught
        float timer = 0;
    };

    void StartPlay() override;
    void UpdatePlay() override;
    void EndPlay() override;
    void OnLastLifeLost() override;
    void RemoveCounters();

    Ref<JX_MinigameVaccumoreObjectManager> mVaccumoreMinigame;
    std::vector<Diner> diners;
    Ref<JX_HudElement> mMenuCounter;
    Ref<JX_HudRoundsCounter> mRoundsCounter;

    // Seconds.
    float TimerAddAliment = 0;
    float TimerSpawnAlimentsInitial = 2;
    float TimerSpawnBonusMin = 0;
    float TimerSpawnBonusVariation = 0;
    float TimerIronStomach = 0;
    float mTimerAddMoreAliments = 0;

    float VelocitySuckingInitial = 0;  // units a second
    float VelocitySuckingModifier = 0;
    int MultiplicadorOnFire = 0;  // points a meal on an iron stomach
};
