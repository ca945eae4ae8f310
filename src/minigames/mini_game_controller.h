#pragma once

#include <cstdint>
#include <string>

#include "framework/manager.h"
#include "minigames/shared/medal.h"

class JX_HudBackgroundTextureMinigame;
class JX_HudElement;
class JX_HudPuntuationMinigame;
class TrophyCeremony;

/// What the five minigames share: the score, the title, and the way from an intro through play to the finish screen.
/// A game fills in the phases. Unlike the other managers it belongs to its scene.
class JX_MiniGameController : public JX_Manager {
public:
    enum class TGameStates { INTRO, PLAY, END };

    static inline Ref<JX_MiniGameController> Instance;

    static void Describe(engine::Schema<JX_MiniGameController>& schema);

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void Initialize() override;
    /// Returns to the intro, and ends every routine of the controller.
    virtual void Reset();
    virtual void EndLevel();
    bool IsMinigameController() const override { return true; }

    /// Pauses on Escape until the game is over.
    virtual void ProcessKeyboardInput();

    // The score stays between 0 and the largest int.
    void SetPuntuation(int amount = 1) { SetScore(mPuntuation + std::int64_t{amount} * mMultiplicadorPuntos); }
    void SetPuntuationWithoutMultiplier(int amount) { SetScore(mPuntuation + std::int64_t{amount}); }
    /// Costs nothing once the game is over.
    void SetPenalization(int amount);
    void ForcePuntuation(int points) { SetScore(points); }
    float GetPuntuation() const { return static_cast<float>(mPuntuation); }
    int GetScore() const { return mPuntuation; }

    void FinishMinigame() { mPlaying = false; }
    bool IsPlaying() const { return mPlaying; }
    bool IsInitialized() const { return isInitialized; }
    TGameStates GetPhase() const { return mGameState; }
    int GetRoundCount() const { return mRoundCount; }
    const std::string& GetMiniGameName() const { return mMinigameName; }

    // For the finish screen, as it is entered and left.
    void ShowTrophy();
    void SpawnFinish();
    void HideTrophy();

    float mBronzeMedalPoints = 0;
    float mSilverMedalPoints = 0;
    float mGoldMedalPoints = 0;

protected:
    /// `introSeconds` is how long the intro lasts.
    explicit JX_MiniGameController(std::string name, float introSeconds = 5);

    // The phases. None runs while the game is paused.
    virtual void UpdateIntro();
    virtual void StartPlay() { ReplaceLogoWithScore(); }
    virtual void UpdatePlay() = 0;
    virtual void EndPlay() {}
    /// Just before the result is recorded and the finish screen appears.
    virtual void FinishMenuStart() {}

    // The game has the pointer while it runs, and the menus otherwise. A game played with keys hides it.
    virtual void TakePointer();
    virtual void ReturnPointer();

    void AppearLogo();
    void ReplaceLogoWithScore();
    engine::Routine HideHudFlash(float seconds);

    TGameStates mGameState = TGameStates::INTRO;
    float mTimerIntro = 0;  // seconds
    bool mInit = false;     // false until the first reset
    bool mPlaying = false;
    int mMultiplicadorPuntos = 1;
    int mRoundCount = 0;
    Ref<JX_HudBackgroundTextureMinigame> mHudFlash;

private:
    void SetScore(std::int64_t points);
    MedalPoints GetMedalPoints() const { return {mBronzeMedalPoints, mSilverMedalPoints, mGoldMedalPoints}; }
    void SetLogoAlpha(float alpha);
    engine::Routine DisappearLogo();
    engine::Routine SpawnFinishMenu();
    void RecordBestScore() const;

    Ref<JX_HudPuntuationMinigame> mPuntuacion;
    Ref<JX_HudElement> mLogo;
    Ref<TrophyCeremony> ceremony;
    float mSpawnTrophyVelocity = 0;  // points counted in a second

    /// The key under which the profile keeps the best score.
    std::string mMinigameName;
    float introLength;  // seconds
    int mPuntuation = 0;
    float logoAlpha = 0;
    bool isLogoLeaving = false;
    bool isInitialized = false;
};
