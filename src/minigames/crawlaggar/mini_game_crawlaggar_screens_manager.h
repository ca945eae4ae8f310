#pragma once

#include <vector>

#include "framework/logic/logic.h"
#include "minigames/crawlaggar/obstacle_patterns.h"
#include "minigames/crawlaggar/obstacle_pool.h"

/// Moves the world past the runner: the scenery, which comes round again, and ever harder patterns of obstacles.
/// The distance covered is paid as points.
class JX_MiniGameCrawLaggarScreensManager : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MiniGameCrawLaggarScreensManager>& schema);

    void InitializeValues(float velocity, float timerChangeDifficulty, int coinSequenceFrequency);
    void Initialize() override;
    void Reset() override;

    void UpdateScreenManager();
    void SetSpawnObstacles(bool spawn) { mSpawnObstacles = spawn; }
    void PlacePattern(const obstacles::Pattern& pattern);
    obstacles::TDifficulty GetDifficulty() const { return mCurrentDifficulty; }

private:
    struct TScreenInfo {
        Ref<Object> mScreen;
        Ref<Object> mTerrain;
        float startX = 0;
    };

    /// A cloud or a mountain.
    struct Drifter {
        Ref<engine::Renderer> renderer;
        Vec3 start;
    };

    void CollectScreens();
    void CollectDrifters();
    void ScrollScreens(float distance);
    void ScrollDrifters(float distance);
    void UpdateObstacles(float distance);
    const obstacles::Pattern& GenerateCombination();
    static void MoveScreen(const TScreenInfo& screen, float x);

    Ref<Object> mPlayer;
    Ref<Object> screens;   // its children are the scenery of each screen,
    Ref<Object> terrains;  // and these the ground
    engine::Template mBox, mSpikes, mCoins;

    float mVelocity = 0;               // units a second
    float mTimerChangeDifficulty = 0;  // seconds
    int CoinSequenceFrequency = 0;

    std::vector<TScreenInfo> mScreensList;
    std::vector<Drifter> drifters;
    float mCurrentTimerRespawnMovingObject = 0;  // seconds

    ObstaclePool boxes, spikes, coins;
    bool mSpawnObstacles = false;
    obstacles::TDifficulty mCurrentDifficulty{};
    float mCurrentTimerDifficulty = 0;  // seconds
    float mDistanceSequencebegin = 0;
    int mRound = 0;
    /// The part of a point that the distance of the frames so far has not paid yet.
    float unpaidDistance = 0;
};
