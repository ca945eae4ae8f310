/*
 * Runs the smashing game in rounds. UpdatePlay begins a round when mGenerateNewRound is set, keys
 * swing the limbs, and targets report their deaths to SetKillTarget. The last death stops the
 * clock and starts a chain of routines: FinishRound works out the points, AppearNewRoundTimer
 * shuts the blinds and lists the tally, ShowTotal waits for StartNewRound, and
 * DisappearNewRoundTimer opens the blinds. mUpdateRoundTimer tells fighting from tallying, and
 * isTallyWaiting marks the time in which the next round can be asked for.
 */
#include "minigames/custodiss/mini_game_custodiss_logic.h"

#include "engine/graphics/renderer.h"
#include "framework/graphics/shake_camera.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "hud/input/ramble_type.h"
#include "menus/menu_manager.h"
#include "minigames/custodiss/mini_game_custodiss_object_manager.h"
#include "minigames/custodiss/smashing_limb.h"
#include "minigames/shared/hud_rounds_counter.h"
#include "minigames/shared/keys.h"
#include "minigames/shared/logic_tutorial_crawlaggar.h"

namespace {

using engine::Key;

constexpr float kBlindsOpenAtSeconds = 3;
constexpr float kJumpRestSeconds = 0.5f;
constexpr float kTallyLineSeconds = 0.5f;

constexpr float kBlindsDepth = -8;
constexpr float kBlindsSpeed = 200;  // units a second
// Heights of the upper blind; the closing routine gives the lower one the same with the sign
// turned. From 275 to 95 at 200 units a second takes 0.9 seconds.
constexpr float kBlindsOpenY = 275;
constexpr float kBlindsShutY = 95;

// The total grows from nothing to full size in 1 / 2.5 = 0.4 seconds.
constexpr float kTotalGrowth = 2.5f;  // scale a second
constexpr float kTotalPulseSpeed = 0.5f;
constexpr float kTotalPulseReach = 0.2f;

constexpr std::string_view kRoundElements[] = {"RoundCounter", "RoundsCounter", "TimeRoundLogo"};
// Each row holds a caption and its figure, which appear together.
constexpr std::string_view kTallyLines[][2] = {
    {"KillsLogo", "KillsCounter"}, {"TimeCounterLogo", "TimeCounter"}, {"AccuracyLogo", "AccuracyCounter"}};
constexpr std::string_view kTotalLine[] = {"TotalCounterLogo", "TotalCounter"};
constexpr std::string_view kNextRoundButton = "ButtonNextRound";

void AddAll(std::span<const std::string_view> names) {
    for (const std::string_view name : names) JX_HudManager::Instance->AddHudElement(name);
}

void RemoveAll(std::span<const std::string_view> names) {
    for (const std::string_view name : names) JX_HudManager::Instance->RemoveHudElement(name);
}

void AddRoundNumber(JX_HudRoundsCounter& counter) {
    JX_HudManager::Instance->AddHudElement(counter.Name());
    counter.SetPreText("Round: ");
}

void SetDrawn(Ref<Object> object, bool drawn) {
    object->GetComponent<engine::Renderer>()->SetEnabled(drawn);
}

}  // namespace

void JX_MiniGameCustodissLogic::Describe(engine::Schema<JX_MiniGameCustodissLogic>& schema) {
    using Self = JX_MiniGameCustodissLogic;
    schema.Extends<JX_MiniGameController>()
        .Required("mPlayer", &Self::mPlayer)
        .Required("mCustodiesArm1", &Self::mCustodiesArm1)
        .Required("mCustodiesArm2", &Self::mCustodiesArm2)
        .Required("mObjectManager", &Self::mObjectManager)
        .Required("mShakeCamera", &Self::mShakeCamera)
        .Required("mRoundCounter", &Self::mRoundCounter)
        .Required("mRoundsCounter", &Self::mRoundsCounter)
        .Required("mRecountBetween", &Self::mRecountBetween)
        .Required("mRecountQuad", &Self::mRecountQuad)
        .Required("mUpSteelBlind", &Self::mUpSteelBlind)
        .Required("mDownSteelBlind", &Self::mDownSteelBlind)
        .Required("mTotalCounterLogo", &Self::mTotalCounterLogo)
        .Required("mTotalCounter", &Self::mTotalCounter)
        .Field("tutorials", &Self::tutorials)
        .Field("mPuntuacionPorTarget", &Self::mPuntuacionPorTarget)
        .Field("mPuntuacionPorRonda", &Self::mPuntuacionPorRonda)
        .Field("mPuntuacionPorTimer", &Self::mPuntuacionPorTimer)
        .Field("mPuntuacionPorAccuracy", &Self::mPuntuacionPorAccuracy)
        .Field("mMinVelocity", &Self::mMinVelocity)
        .Field("mSumRandomVelocity", &Self::mSumRandomVelocity);
}

void JX_MiniGameCustodissLogic::Initialize() {
    JX_MiniGameController::Initialize();
    mObjectManager->CreateCreatures(mMinVelocity, mSumRandomVelocity);
}

void JX_MiniGameCustodissLogic::Reset() {
    JX_MiniGameController::Reset();
    // The first UpdatePlay after a reset therefore begins a round.
    mFirstTime = mGenerateNewRound = true;
    mJump = false;
    mTargetCount = 0;
    ClearTally();
    RemoveHudElements();
    // Has to follow RemoveHudElements, which hides the blinds; the game starts with them drawn and
    // shut.
    InitSteelDoors();
}

void JX_MiniGameCustodissLogic::EndLevel() {
    JX_MiniGameController::EndLevel();
    RemoveHudElements();
}

void JX_MiniGameCustodissLogic::ProcessKeyboardInput() {
    // Once the last target is dead the clock stands still, and further presses no longer count as
    // tries against the accuracy.
    if (mGameState == TGameStates::PLAY && mUpdateRoundTimer) {
        if (AnyKeyWentDown({Key::A, Key::Left})) Try(*mCustodiesArm1);
        if (AnyKeyWentDown({Key::D, Key::Right})) Try(*mCustodiesArm2);
        if (AnyKeyWentDown({Key::S, Key::Down, Key::Space})) Try(*mPlayer);
    }
    // Passed on in any state of the game, as StartNewRound itself turns down a press when no tally
    // is waiting.
    if (AnyKeyWentDown({Key::Return})) StartNewRound();
    JX_MiniGameController::ProcessKeyboardInput();
}

// The press counts as a try whatever the limb makes of it.
void JX_MiniGameCustodissLogic::Try(SmashingLimb& limb) {
    ++mTryKill;
    limb.Attack();
}

void JX_MiniGameCustodissLogic::UpdateIntro() {
    JX_MiniGameController::UpdateIntro();
    // The && leaves mFirstTime untouched until the time has come, and the exchange then lets the
    // blinds open once per reset.
    if (mTimerIntro > kBlindsOpenAtSeconds && std::exchange(mFirstTime, false)) StartRoutine(DisappearNewRoundTimer());
}

void JX_MiniGameCustodissLogic::StartPlay() {
    JX_MiniGameController::StartPlay();
    AddAll(kRoundElements);
    AddRoundNumber(*mRoundsCounter);
    for (const auto tutorial : tutorials) tutorial->FadeIn();
}

void JX_MiniGameCustodissLogic::UpdatePlay() {
    mTotalTimeRound += engine::DeltaTime();
    if (mGenerateNewRound) {
        BeginRound();
    } else {
        // The check comes before the subtraction, so the clock can come to rest slightly below
        // zero.
        if (mUpdateRoundTimer && mTimerRound >= 0) mTimerRound -= engine::DeltaTime();
        mObjectManager->UpdateManager();
    }
    mRoundCounter->UpdateText();
}

void JX_MiniGameCustodissLogic::EndPlay() {
    RemoveAll(kRoundElements);
}

void JX_MiniGameCustodissLogic::BeginRound() {
    mGenerateNewRound = false;
    ++mRoundCount;
    mRoundsCounter->UpdateText();
    // The targets are counted after the manager has moved on to the new round. SetKillTarget
    // counts this number down.
    mObjectManager->UpdateRound();
    mTargetCount = mObjectManager->GetTargetCount();
    ClearTally();
}

// Used by Reset as well as by BeginRound, so a new game and a new round start from the same
// figures. It also sets the clock going again.
void JX_MiniGameCustodissLogic::ClearTally() {
    mUpdateRoundTimer = true;
    isTallyWaiting = false;
    mTimerRound = kRoundSeconds;
    mTotalTimeRound = mAccuracy = 0;
    mTryKill = mSuccessKill = mPuntuacionRonda = 0;
}

void JX_MiniGameCustodissLogic::SetPicarEnSuelo() {
    // While mJump is set, a further strike shakes the camera but makes nobody hop. With strikes at
    // 0, 0.3 and 0.6 seconds, the first and the third cause a hop.
    if (!std::exchange(mJump, true)) {
        StartRoutine(ResetJump());
        mObjectManager->HacerSaltarObjetos();
    }
    mShakeCamera->ShakeCamera();
}

engine::Routine JX_MiniGameCustodissLogic::ResetJump() {
    co_await engine::Seconds(kJumpRestSeconds);
    mJump = false;
}

void JX_MiniGameCustodissLogic::SetKillTarget() {
    ++mSuccessKill;
    // With three targets, the first two deaths return here and the third ends the round.
    if (--mTargetCount > 0) return;
    mUpdateRoundTimer = false;
    StartRoutine(FinishRound());
}

void JX_MiniGameCustodissLogic::StartNewRound() {
    // The order matters: outside the minigame state the test stops before the exchange, so a press
    // there does not use up the waiting tally. Clearing the flag also ends the loop in ShowTotal
    // and makes a second press do nothing, so the points are handed over once.
    if (JX_MenuManager::Instance->GetGameState() != GameState::Minigame || !std::exchange(isTallyWaiting, false))
        return;
    mGenerateNewRound = true;
    SetPuntuation(mPuntuacionRonda);
}

engine::Routine JX_MiniGameCustodissLogic::FinishRound() {
    co_await engine::Seconds(1);
    // The game may have ended during the wait, and then no tally is shown.
    if (!mPlaying) co_return;

    // Six kills in eight tries give 0.75. Without a try the accuracy is 0, which avoids dividing
    // by zero.
    mAccuracy = mTryKill > 0 ? static_cast<float>(mSuccessKill) / static_cast<float>(mTryKill) : 0;
    const int secondsLeft = static_cast<int>(mTimerRound);
    // The number of targets is asked of the manager again, because mTargetCount has been counted
    // down by now.
    mPuntuacionRonda = mPuntuacionPorRonda + mObjectManager->GetTargetCount() * mPuntuacionPorTarget +
                       (secondsLeft > 0 ? mPuntuacionPorTimer / secondsLeft : 0) +
                       static_cast<int>(mAccuracy * mPuntuacionPorAccuracy);
    StartRoutine(AppearNewRoundTimer());
}

engine::Routine JX_MiniGameCustodissLogic::AppearNewRoundTimer() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    co_await engine::Seconds(1);
    SetDrawn(mRecountQuad, true);
    AddRoundNumber(*mRecountBetween);
    // Starts the blinds from their open places and closes them by a negative distance, one step a
    // frame.
    for (PlaceBlinds(kBlindsOpenY, -kBlindsOpenY); mUpSteelBlind->Position().y > kBlindsShutY;) {
        MoveBlindsApart(-kBlindsSpeed * engine::DeltaTime());
        co_await engine::NextFrame();
    }
    if (world.PlayFx("Piston", Owner())) world.ActivateRamble(RambleType::Piston, true, true, 0);
    // The last step can go past the mark, by up to 200 times the frame's seconds, so the blinds
    // are put exactly in place.
    PlaceBlinds(kBlindsShutY, -kBlindsShutY);
    // Done once the blinds are shut, so the creatures are put back behind them.
    mObjectManager->ResetRound();

    co_await engine::Seconds(kTallyLineSeconds);
    for (const auto& line : kTallyLines) {
        AddAll(line);
        world.PlayFx("Flower_grab2", Owner());
        co_await engine::Seconds(kTallyLineSeconds);
    }
    StartRoutine(ShowTotal());
}

engine::Routine JX_MiniGameCustodissLogic::ShowTotal() {
    AddAll(kTotalLine);
    float scale = 0;
    while (scale < 1) {
        ScaleTotal(scale, scale);
        co_await engine::NextFrame();
        // Grows after the wait, by the time of the new frame, so the first frame shows the total
        // at scale 0.
        scale += kTotalGrowth * engine::DeltaTime();
    }
    JX_GameWorldManager::Instance->PlayFx("Thunder", Owner());
    JX_HudManager::Instance->AddHudElement(kNextRoundButton);

    // From here on StartNewRound accepts a press, and the loop below runs until the flag is
    // cleared.
    isTallyWaiting = true;
    for (float swell = 0, speed = kTotalPulseSpeed; isTallyWaiting; swell += speed * engine::DeltaTime()) {
        // The direction is set from the side on which the swell is out of reach, not simply turned
        // round. At 0.21 the speed becomes -0.5; if the next frame still finds 0.203, it stays
        // -0.5, where a plain reversal would send the swell outwards again.
        if (std::abs(swell) > kTotalPulseReach) speed = -engine::Sign(swell) * kTotalPulseSpeed;
        ScaleTotal(1, 1 + swell);
        co_await engine::NextFrame();
    }
    HideTally();
    StartRoutine(DisappearNewRoundTimer());
}

engine::Routine JX_MiniGameCustodissLogic::DisappearNewRoundTimer() {
    // The blinds are first put in their shut places, so the opening runs the same from wherever
    // they stood. The upper one goes from 97 to 275 in about 0.9 seconds.
    for (InitSteelDoors(); mUpSteelBlind->Position().y < kBlindsOpenY;) {
        MoveBlindsApart(kBlindsSpeed * engine::DeltaTime());
        co_await engine::NextFrame();
    }
    HideBlinds();
}

void JX_MiniGameCustodissLogic::ScaleTotal(float logoScale, float counterScale) {
    mTotalCounterLogo->SetLocalScale(Vec3(logoScale));
    mTotalCounter->SetLocalScale(Vec3(counterScale));
}

// Also makes both blinds visible, so a caller need not undo HideBlinds first.
void JX_MiniGameCustodissLogic::PlaceBlinds(float upperY, float lowerY) {
    mUpSteelBlind->SetPosition({0, upperY, kBlindsDepth});
    mDownSteelBlind->SetPosition({0, lowerY, kBlindsDepth});
    SetDrawn(mUpSteelBlind, true);
    SetDrawn(mDownSteelBlind, true);
}

// A negative distance brings the blinds together.
void JX_MiniGameCustodissLogic::MoveBlindsApart(float distance) {
    mUpSteelBlind->Move({0, distance, 0});
    mDownSteelBlind->Move({0, -distance, 0});
}

void JX_MiniGameCustodissLogic::InitSteelDoors() {
    constexpr float kUpperY = 97, kLowerY = -90;
    PlaceBlinds(kUpperY, kLowerY);
}

void JX_MiniGameCustodissLogic::HideBlinds() {
    SetDrawn(mUpSteelBlind, false);
    SetDrawn(mDownSteelBlind, false);
}

// Reset and EndLevel come here even when no tally is up, so removing an element that was not added
// has to be harmless. The scale goes back to 1 because the pulse may have stopped at another size.
void JX_MiniGameCustodissLogic::HideTally() {
    ScaleTotal(1, 1);
    for (const auto& line : kTallyLines) RemoveAll(line);
    RemoveAll(kTotalLine);
    JX_HudManager::Instance->RemoveHudElement(mRecountBetween->Name());
    JX_HudManager::Instance->RemoveHudElement(kNextRoundButton);
    SetDrawn(mRecountQuad, false);
}

void JX_MiniGameCustodissLogic::RemoveHudElements() {
    RemoveAll(kRoundElements);
    HideTally();
    HideBlinds();
}
