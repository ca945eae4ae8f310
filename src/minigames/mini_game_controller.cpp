/*
 * Drives a minigame through INTRO, PLAY and END, and keeps its score, logo and result. Reset arms
 * the controller; after that OnUpdate calls the hooks of the current phase, which the derived game
 * fills in. FinishMinigame only clears mPlaying: the next update in PLAY sees this, ends the phase
 * and starts the routine that records the score and opens the finish screen. Points and penalties
 * go through SetScore, which keeps the range and refreshes the text.
 */
#include "minigames/mini_game_controller.h"

#include <limits>

#include "engine/io/input.h"
#include "framework/messages.h"
#include "hud/curtain/hud_background_texture_minigame.h"
#include "hud/hud_manager.h"
#include "menus/menu_manager.h"
#include "minigames/shared/hud_puntuation_minigame.h"
#include "minigames/shared/tree_alpha.h"
#include "minigames/shared/trophy_ceremony.h"
#include "services/profiles/profile_manager.h"
#include "terrain/paint/brush_manager.h"

namespace {

constexpr float kLogoFadeSpeed = 0.3f;  // alpha a second
constexpr float kFinishDelaySeconds = 2.5f;

/// What a save file calls each medal.
constexpr std::string_view kTrophyTexts[] = {"A", "bronce", "plata", "oro"};

}  // namespace

JX_MiniGameController::JX_MiniGameController(std::string name, float introSeconds)
    : mMinigameName(std::move(name)), introLength(introSeconds) {}

void JX_MiniGameController::Describe(engine::Schema<JX_MiniGameController>& schema) {
    using Self = JX_MiniGameController;
    // The medal rule lets CountMedals use the number of thresholds reached as the rank; equal
    // neighbours pass it.
    schema.Extends<JX_Manager>()
        .Field("mBronzeMedalPoints", &Self::mBronzeMedalPoints)
        .Field("mSilverMedalPoints", &Self::mSilverMedalPoints)
        .Field("mGoldMedalPoints", &Self::mGoldMedalPoints)
        .Field("mSpawnTrophyVelocity", &Self::mSpawnTrophyVelocity)
        .Required("mPuntuacion", &Self::mPuntuacion)
        .Required("mLogo", &Self::mLogo)
        .Required("ceremony", &Self::ceremony)
        .Field("mHudFlash", &Self::mHudFlash)
        .Rule("needs its medals in rising order",
              [](const Self& game) { return std::ranges::is_sorted(game.GetMedalPoints()); })
        .On(msg::Reset, &Self::Reset)
        .On(msg::Unpause, &Self::TakePointer)
        .On(msg::EndLevel, &Self::EndLevel);
}

void JX_MiniGameController::Initialize() {
    JX_MenuManager::Instance->InitializeMinigameController();
    isInitialized = true;
}

void JX_MiniGameController::Reset() {
    // A finish routine still waiting from the last run would otherwise open its screen during the
    // new one.
    StopAllRoutines();
    HideTrophy();
    mGameState = TGameStates::INTRO;
    mTimerIntro = 0;
    mPuntuation = mRoundCount = 0;
    mMultiplicadorPuntos = 1;
    mPlaying = mInit = true;

    JX_HudManager::Instance->RemoveHudElement(mPuntuacion->Name());
    JX_HudManager::Instance->AddHudElement(mLogo->Name());
    isLogoLeaving = false;
    SetLogoAlpha(0);
    TakePointer();
}

void JX_MiniGameController::EndLevel() {
    // Both go, since the level can end in the intro, during the logo's fade or in play.
    JX_HudManager::Instance->RemoveHudElement(mPuntuacion->Name());
    JX_HudManager::Instance->RemoveHudElement(mLogo->Name());
    ReturnPointer();
}

void JX_MiniGameController::OnUpdate() {
    if (!mInit || JX_MenuManager::IsPauseGameState(JX_MenuManager::Instance->GetGameState())) return;
    switch (mGameState) {
        case TGameStates::INTRO:
            if (mTimerIntro < introLength) return UpdateIntro();
            // The change of phase takes an update of its own, so UpdatePlay first runs one update
            // after StartPlay. A game finished during the intro still passes through StartPlay and
            // EndPlay.
            mGameState = TGameStates::PLAY;
            return StartPlay();
        case TGameStates::PLAY:
            if (mPlaying) return UpdatePlay();
            mGameState = TGameStates::END;
            StartRoutine(SpawnFinishMenu());
            return EndPlay();
        case TGameStates::END: return;
    }
}

void JX_MiniGameController::UpdateIntro() {
    // An override has to advance this timer too, since OnUpdate leaves the intro only by it.
    mTimerIntro += engine::DeltaTime();
    AppearLogo();
}

void JX_MiniGameController::ProcessKeyboardInput() {
    if (mGameState == TGameStates::END || !engine::GetInput().WentDown(engine::Key::Escape)) return;
    ReturnPointer();
    JX_MenuManager::Instance->OnESCAction();
}

void JX_MiniGameController::TakePointer() {
    JX_BrushManager::Instance->ChangeMouseVisible(false);
}

void JX_MiniGameController::ReturnPointer() {
    JX_BrushManager::Instance->ChangeMouseVisible(true);
}

void JX_MiniGameController::SetPenalization(int amount) {
    // Widened before the subtraction, so it cannot overflow; 30 points less 50 gives -20, which
    // SetScore raises to 0.
    if (mPlaying) SetScore(mPuntuation - std::int64_t{amount});
}

void JX_MiniGameController::SetScore(std::int64_t points) {
    // At the largest int, 10 more points arrive as 2147483657 and are cut back to 2147483647.
    mPuntuation = static_cast<int>(std::clamp<std::int64_t>(points, 0, std::numeric_limits<int>::max()));
    if (mPuntuacion->isAddedToHudManager) mPuntuacion->UpdateText();
}

void JX_MiniGameController::SetLogoAlpha(float alpha) {
    logoAlpha = engine::Clamp01(alpha);
    SetTreeAlpha(mLogo->Owner(), logoAlpha);
}

void JX_MiniGameController::AppearLogo() {
    // From 0 the logo needs about 3.3 seconds to show in full. Once it is leaving, a further rise
    // here would work against the fade-out.
    if (!isLogoLeaving) SetLogoAlpha(logoAlpha + kLogoFadeSpeed * engine::DeltaTime());
}

void JX_MiniGameController::ReplaceLogoWithScore() {
    JX_HudManager::Instance->AddHudElement(mPuntuacion->Name());
    StartRoutine(DisappearLogo());
}

engine::Routine JX_MiniGameController::DisappearLogo() {
    isLogoLeaving = true;
    // The clamp in SetLogoAlpha brings alpha to exactly 0, which ends the loop. isLogoLeaving
    // stays set until Reset, so the removed logo is not faded in again.
    while (logoAlpha > 0) {
        SetLogoAlpha(logoAlpha - kLogoFadeSpeed * engine::DeltaTime());
        co_await engine::NextFrame();
    }
    JX_HudManager::Instance->RemoveHudElement(mLogo->Name());
}

engine::Routine JX_MiniGameController::HideHudFlash(float seconds) {
    co_await engine::Seconds(seconds);
    mHudFlash->Hide();
}

engine::Routine JX_MiniGameController::SpawnFinishMenu() {
    co_await engine::Seconds(kFinishDelaySeconds);
    // Points added during the delay still count, as the score is read only after it; penalties
    // stop with mPlaying.
    FinishMenuStart();
    RecordBestScore();
    JX_MenuManager::Instance->SetGameState(GameState::MinigameFinish);
    ceremony->SpawnTrophy(GetPuntuation(), GetMedalPoints(), mSpawnTrophyVelocity);
}

void JX_MiniGameController::RecordBestScore() const {
    JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    // A tie with the stored score saves nothing.
    if (mPuntuation <= profiles.GetMinigamePoints(mMinigameName)) return;
    profiles.SetMinigamePoints(mMinigameName, mPuntuation);
    // The count of medals is the index: with thresholds 100, 200 and 300, a score of 250 reaches
    // two and stores "plata".
    profiles.SetMinigameTrophy(mMinigameName, kTrophyTexts[CountMedals(GetPuntuation(), GetMedalPoints())]);
    profiles.SaveGame();
}

void JX_MiniGameController::ShowTrophy() {
    ceremony->ShowResult();
}

void JX_MiniGameController::HideTrophy() {
    ceremony->Hide();
}

void JX_MiniGameController::SpawnFinish() {
    // While the game still runs, the pointer and the score on the HUD stay with it.
    if (mPlaying) return;
    ReturnPointer();
    JX_HudManager::Instance->RemoveHudElement(mPuntuacion->Name());
    if (CountMedals(GetPuntuation(), GetMedalPoints()) > 0) JX_HudManager::Instance->AddHudElement("NewRecordLabel");
}
