/*
 * Sets the order of a run. Initialize hands the tuning values to the runner and the screens
 * manager, and Reset starts the wait for the Void. The world scrolls from the intro on, but
 * obstacles wait until some time after StartPlay.
 */
#include "minigames/crawlaggar/mini_game_crawlaggar_logic.h"

#include "minigames/crawlaggar/logic_intro_crawlaggar.h"
#include "minigames/crawlaggar/logic_player_crawlaggar.h"
#include "minigames/crawlaggar/logic_void_sprite_crawlaggar.h"
#include "minigames/crawlaggar/mini_game_crawlaggar_screens_manager.h"
#include "minigames/shared/keys.h"
#include "minigames/shared/logic_tutorial_crawlaggar.h"

namespace {

constexpr float kVoidDelaySeconds = 5;
constexpr float kObstacleDelaySeconds = 2;

}  // namespace

void JX_MiniGameCrawlaggarLogic::Describe(engine::Schema<JX_MiniGameCrawlaggarLogic>& schema) {
    using Self = JX_MiniGameCrawlaggarLogic;
    schema.Extends<JX_MiniGameController>()
        .Required("mCrawlaggarLogic", &Self::mCrawlaggarLogic)
        .Required("mScreensManager", &Self::mScreensManager)
        .Required("mVoid", &Self::mVoid)
        .Required("tutorials", &Self::tutorials)
        .Field("Velocity", &Self::Velocity)
        .Field("TimerChangeDifficulty", &Self::TimerChangeDifficulty)
        .Field("PointsBox", &Self::PointsBox)
        .Field("PointsCoin", &Self::PointsCoin)
        .Field("CoinSequenceFrequency", &Self::CoinSequenceFrequency);
}

void JX_MiniGameCrawlaggarLogic::Initialize() {
    JX_MiniGameController::Initialize();
    mCrawlaggarIntro = engine::FindComponents<JX_LogicIntroCrawlaggar>();
    mCrawlaggarLogic->InitializeCrawlaggar(PointsBox, PointsCoin);
    mScreensManager->InitializeValues(Velocity, TimerChangeDifficulty, CoinSequenceFrequency);
    // The manager ignores a repeated call, so its pools are made once even if it is initialized
    // elsewhere too.
    mScreensManager->Initialize();
}

void JX_MiniGameCrawlaggarLogic::Reset() {
    JX_MiniGameController::Reset();
    // The wait counts from Reset, so the length of the intro doesn't put the Void off.
    StartRoutine(SpawnVoid());
}

void JX_MiniGameCrawlaggarLogic::ProcessKeyboardInput() {
    using enum engine::Key;
    // Dead or airborne runners are not filtered out here, because Jump and Attack make their own
    // checks.
    if (AnyKeyWentDown({Space, Up, W})) mCrawlaggarLogic->Jump();
    if (AnyKeyWentDown({Control, Down, S})) mCrawlaggarLogic->Attack();
    JX_MiniGameController::ProcessKeyboardInput();
}

void JX_MiniGameCrawlaggarLogic::UpdateIntro() {
    JX_MiniGameController::UpdateIntro();
    mScreensManager->UpdateScreenManager();
}

void JX_MiniGameCrawlaggarLogic::StartPlay() {
    // Scrolling has been paying for distance since the intro, and the score of the run must start
    // from nothing.
    ForcePuntuation(0);
    ReplaceLogoWithScore();
    // From here on, those that fall far enough behind may die.
    for (const auto straggler : mCrawlaggarIntro) straggler->SetDisappear(true);
    for (const auto tutorial : tutorials) tutorial->FadeIn();
    StartRoutine(SpawnObstacles());
}

void JX_MiniGameCrawlaggarLogic::UpdatePlay() {
    mScreensManager->UpdateScreenManager();
}

engine::Routine JX_MiniGameCrawlaggarLogic::SpawnVoid() {
    co_await engine::Seconds(kVoidDelaySeconds);
    mVoid->InitVoid();
}

engine::Routine JX_MiniGameCrawlaggarLogic::SpawnObstacles() {
    co_await engine::Seconds(kObstacleDelaySeconds);
    // This only starts the count towards the first pattern, which needs another 1300 units of
    // travel: at 260 units a second, five seconds more.
    mScreensManager->SetSpawnObstacles(true);
}
