#pragma once

#include <vector>

#include "minigames/mini_game_controller.h"

class JX_LogicIntroCrawlaggar;
class JX_LogicPlayerCrawlaggar;
class JX_LogicTutorialCrawlaggar;
class JX_LogicVoidSpriteCrawlaggar;
class JX_MiniGameCrawLaggarScreensManager;

/// An endless run from the Void: jump the spikes, bite the boxes, take the coins.
class JX_MiniGameCrawlaggarLogic : public JX_MiniGameController {
public:
    static void Describe(engine::Schema<JX_MiniGameCrawlaggarLogic>& schema);

    JX_MiniGameCrawlaggarLogic() : JX_MiniGameController("Crawlaggar") {}

    void Initialize() override;
    void Reset() override;
    void ProcessKeyboardInput() override;

private:
    void UpdateIntro() override;
    void StartPlay() override;
    void UpdatePlay() override;

    engine::Routine SpawnVoid();
    engine::Routine SpawnObstacles();

    Ref<JX_LogicPlayerCrawlaggar> mCrawlaggarLogic;
    Ref<JX_MiniGameCrawLaggarScreensManager> mScreensManager;
    Ref<JX_LogicVoidSpriteCrawlaggar> mVoid;
    std::vector<Ref<JX_LogicTutorialCrawlaggar>> tutorials;
    std::vector<Ref<JX_LogicIntroCrawlaggar>> mCrawlaggarIntro;

    float Velocity = 0;               // units a second
    float TimerChangeDifficulty = 0;  // seconds
    int PointsBox = 0;
    int PointsCoin = 0;
    int CoinSequenceFrequency = 0;  // every so many patterns; 0 for never
};
