/*
 * Runs the Klimeth minigame within the phases of the base controller. The intro asks for three
 * boxes at set moments, fades a figure in and out and swaps the logo for the score. In play, held
 * keys steer the player while the object manager times the drops. LateReset disables control and
 * EndPlay enables it again. Since UpdateIntro replaces the base version, it has to advance
 * mTimerIntro itself, or the intro would not end.
 */
#include "minigames/klimeth/mini_game_klimeth_logic.h"

#include "framework/long_frame_filter.h"
#include "framework/messages.h"
#include "hud/input/input_manager.h"
#include "minigames/klimeth/logic_intro_klimeth.h"
#include "minigames/klimeth/logic_player_klimeth.h"
#include "minigames/klimeth/mini_game_klimeth_object_manager.h"
#include "minigames/shared/keys.h"

namespace {

constexpr float kIntroSeconds = 6;
constexpr float kLongFrameSeconds = 0.2f;
constexpr float kWalkEffort = 10;
constexpr float kFirstDropsX[] = {110, 200};
constexpr float kLastDropX = -130;

}  // namespace

JX_MiniGameKlimethLogic::JX_MiniGameKlimethLogic() : JX_MiniGameController("Klimeth", kIntroSeconds) {}

void JX_MiniGameKlimethLogic::Describe(engine::Schema<JX_MiniGameKlimethLogic>& schema) {
    using Self = JX_MiniGameKlimethLogic;
    schema.Extends<JX_MiniGameController>()
        .Required("mKlimethMinigame", &Self::mKlimethMinigame)
        .Required("mPlayerKlimeth", &Self::mPlayerKlimeth)
        .Required("introZezo", &Self::introZezo)
        .Required("tutorials", &Self::tutorials)
        .Field("TimerSpawn", &Self::TimerSpawn)
        .Field("TimerSpawnVariation", &Self::TimerSpawnVariation)
        .Field("TimerChangeSpawn", &Self::TimerChangeSpawn)
        .Field("introBoxTime1", &Self::introBoxTime1)
        .Field("introBoxTime3", &Self::introBoxTime3)
        .Field("introZezoTime1", &Self::introZezoTime1)
        .Field("introZezoTime2", &Self::introZezoTime2)
        .On(msg::LateReset, &Self::LateReset);
}

void JX_MiniGameKlimethLogic::Initialize() {
    JX_MiniGameController::Initialize();
    // The timings go in first, because the manager's Reset copies its starting interval from them.
    mKlimethMinigame->InitializeValues(TimerSpawn, TimerChangeSpawn, TimerSpawnVariation);
    mKlimethMinigame->Initialize();
}

void JX_MiniGameKlimethLogic::Reset() {
    JX_MiniGameController::Reset();
    JX_InputManager::Instance->ResetMousePosition();
}

void JX_MiniGameKlimethLogic::LateReset() {
    JX_InputManager::Instance->DisableControl();
}

void JX_MiniGameKlimethLogic::ProcessKeyboardInput() {
    if (mGameState == TGameStates::PLAY) Steer();
    JX_MiniGameController::ProcessKeyboardInput();
}

void JX_MiniGameKlimethLogic::Steer() {
    using engine::Key;
    const bool left = AnyKeyIsHeld({Key::Left, Key::A});
    const bool right = AnyKeyIsHeld({Key::Right, Key::D});
    // Holding both directions counts as holding neither, and the player stops.
    if (left == right) return mPlayerKlimeth->DoWalkMovement(MoveDirection::Stop, 0);
    mPlayerKlimeth->DoWalkMovement(left ? MoveDirection::Left : MoveDirection::Right, kWalkEffort);
    // Runs in each frame of walking, so it also cancels a tutorial that is still waiting to
    // appear.
    for (const auto tutorial : tutorials) tutorial->FadeOut();
}

void JX_MiniGameKlimethLogic::UpdateIntro() {
    const float before = mTimerIntro;
    // A frame that counts as long leaves the timer alone, so a hitch does not swallow part of the
    // intro.
    if (!IsLongFrame(engine::DeltaTime(), kLongFrameSeconds)) mTimerIntro += engine::DeltaTime();
    // True in one frame only for each moment, as the span includes its start but not its end: a
    // step from 0.99 to 1.01 takes in 1, and the next one starts past it. A skipped long frame has
    // an empty span and sets off nothing.
    const auto isTimeFor = [&](float moment) { return before <= moment && moment < mTimerIntro; };

    if (isTimeFor(introBoxTime1)) {
        for (const float x : kFirstDropsX) mKlimethMinigame->ForceSpawnBox(x);
    }
    if (isTimeFor(introBoxTime3)) mKlimethMinigame->ForceSpawnBox(kLastDropX);
    if (isTimeFor(introZezoTime1)) introZezo->FadeIn();
    if (isTimeFor(introZezoTime2)) {
        introZezo->FadeOut();
        ReplaceLogoWithScore();
    }
    AppearLogo();
}

// Leaves out the base version, since UpdateIntro already replaces the logo with the score.
void JX_MiniGameKlimethLogic::StartPlay() {
    for (const auto tutorial : tutorials) tutorial->FadeIn();
}

void JX_MiniGameKlimethLogic::UpdatePlay() {
    mKlimethMinigame->UpdateManager();
}

void JX_MiniGameKlimethLogic::EndPlay() {
    JX_InputManager::Instance->EnableControl();
}

void JX_MiniGameKlimethLogic::FinishMenuStart() {
    mKlimethMinigame->FinishAllBoxes();
}
