#pragma once

#include <vector>

#include "minigames/mini_game_controller.h"

class JX_LogicIntroKlimeth;
class JX_LogicPlayerKlimeth;
class JX_LogicTutorialCrawlaggar;
class JX_MiniGameKlimethObjectManager;

/// Boxes of paint drop ever faster. The Klimeth eats what they spill, until one lands on it.
class JX_MiniGameKlimethLogic : public JX_MiniGameController {
public:
    static void Describe(engine::Schema<JX_MiniGameKlimethLogic>& schema);

    JX_MiniGameKlimethLogic();

    void Initialize() override;
    void Reset() override;
    void LateReset();
    void ProcessKeyboardInput() override;

private:
    void UpdateIntro() override;
    void StartPlay() override;
    void UpdatePlay() override;
    void EndPlay() override;
    void FinishMenuStart() override;

    void Steer();

    Ref<JX_MiniGameKlimethObjectManager> mKlimethMinigame;
    Ref<JX_LogicPlayerKlimeth> mPlayerKlimeth;
    Ref<JX_LogicIntroKlimeth> introZezo;
    std::vector<Ref<JX_LogicTutorialCrawlaggar>> tutorials;

    // In seconds.
    float TimerSpawn = 0;           // between drops, at first
    float TimerSpawnVariation = 0;  // by which that shrinks
    float TimerChangeSpawn = 0;     // between two shrinkings
    float introBoxTime1 = 1;
    float introBoxTime3 = 1.2f;
    float introZezoTime1 = 2;  // the figure comes
    float introZezoTime2 = 2;  // and goes
};
