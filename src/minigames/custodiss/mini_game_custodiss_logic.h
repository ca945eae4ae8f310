#pragma once

#include "minigames/mini_game_controller.h"

class SmashingLimb;
class JX_HudText;
class JX_HudRoundsCounter;
class JX_LogicTutorialCrawlaggar;
class JX_MiniGameCustodissObjectManager;
class JX_ShakeCamera;

/// The smashing game. Each round lets loose more targets and more friends; the last target ends the round, whose
/// points are tallied between steel blinds, and the first friend ends the game.
class JX_MiniGameCustodissLogic : public JX_MiniGameController {
public:
    static constexpr float kRoundSeconds = 31;

    static void Describe(engine::Schema<JX_MiniGameCustodissLogic>& schema);
    static Ref<JX_MiniGameCustodissLogic> Current() { return Instance.As<JX_MiniGameCustodissLogic>(); }

    JX_MiniGameCustodissLogic() : JX_MiniGameController("Custodiss") {}

    void Initialize() override;
    void Reset() override;
    void EndLevel() override;
    void ProcessKeyboardInput() override;

    /// A limb has hit the floor.
    void SetPicarEnSuelo();
    void SetKillTarget();
    void SetKillFriend() { FinishMinigame(); }
    /// Banks the tallied round and asks for the next. Does nothing unless a tally is waiting.
    void StartNewRound();

    int GetKillsInRound() const { return mSuccessKill; }
    float GetTimerCount() const { return mTotalTimeRound; }
    float GetAccuracyRound() const { return mAccuracy; }
    float GetRoundTimer() const { return mTimerRound; }
    int GetPointsInRound() const { return mPuntuacionRonda; }

private:
    void UpdateIntro() override;
    void StartPlay() override;
    void UpdatePlay() override;
    void EndPlay() override;

    void BeginRound();
    void ClearTally();
    void Try(SmashingLimb& limb);
    engine::Routine ResetJump();
    engine::Routine FinishRound();
    engine::Routine AppearNewRoundTimer();
    engine::Routine ShowTotal();
    engine::Routine DisappearNewRoundTimer();
    void ScaleTotal(float logoScale, float counterScale);
    void PlaceBlinds(float upperY, float lowerY);
    void MoveBlindsApart(float distance);
    void InitSteelDoors();
    void HideBlinds();
    void HideTally();
    void RemoveHudElements();

    Ref<SmashingLimb> mPlayer;  // the head
    Ref<SmashingLimb> mCustodiesArm1;
    Ref<SmashingLimb> mCustodiesArm2;
    Ref<JX_MiniGameCustodissObjectManager> mObjectManager;
    Ref<JX_ShakeCamera> mShakeCamera;
    Ref<JX_HudText> mRoundCounter;
    Ref<JX_HudRoundsCounter> mRoundsCounter;
    Ref<JX_HudRoundsCounter> mRecountBetween;
    Ref<Object> mRecountQuad;
    Ref<Object> mUpSteelBlind;
    Ref<Object> mDownSteelBlind;
    Ref<Object> mTotalCounterLogo;
    Ref<Object> mTotalCounter;
    std::vector<Ref<JX_LogicTutorialCrawlaggar>> tutorials;

    int mPuntuacionPorTarget = 0;
    int mPuntuacionPorRonda = 0;
    int mPuntuacionPorTimer = 0;       // divided by the seconds left
    float mPuntuacionPorAccuracy = 0;  // for one kill with each try
    float mMinVelocity = 0;
    float mSumRandomVelocity = 0;

    bool mFirstTime = true;  // the intro has yet to open the blinds
    bool mGenerateNewRound = true;
    bool mUpdateRoundTimer = true;  // the round is running
    bool isTallyWaiting = false;
    bool mJump = false;  // a slam has just made everyone jump
    int mTargetCount = 0;
    int mTryKill = 0;
    int mSuccessKill = 0;
    int mPuntuacionRonda = 0;
    float mAccuracy = 0;
    float mTimerRound = kRoundSeconds;  // seconds left
    float mTotalTimeRound = 0;          // seconds
};
