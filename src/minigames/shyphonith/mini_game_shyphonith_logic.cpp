/*
 * Ties the tap game together: the object manager throws, the player figure shoots, the base class
 * keeps the lives, and this class keeps the multiplier and the bomb's flash. StartPlay shows the
 * counter and raises the gun, UpdatePlay drives the throws and the multiplier's time, and EndPlay
 * takes the counter away and lowers the gun. A touched element calls in twice, once to show the
 * shot and once for its effect; a bomb does both in one call. The multiplier and its time change
 * together, and 1 with -1 stands for none.
 */
#include "minigames/shyphonith/mini_game_shyphonith_logic.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_background_texture_minigame.h"
#include "hud/elements/hud_text.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "minigames/shyphonith/logic_player_shyphonith.h"
#include "minigames/shyphonith/minigame_shyphonith_object_manager.h"
#include "minigames/shyphonith/multiplier_icons.h"

namespace {

constexpr int kHighestMultiplier = 8;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

void JX_MiniGameShyphonithLogic::Describe(engine::Schema<JX_MiniGameShyphonithLogic>& schema) {
    using Self = JX_MiniGameShyphonithLogic;
    schema.Extends<MiniGameWithLives>()
        .Required("mShyphonithMinigame", &Self::mShyphonithMinigame)
        .Required("mShyphonithLogic", &Self::mShyphonithLogic)
        .Required("multiplierIcons", &Self::multiplierIcons)
        .Required("mMultiplicadorCounter", &Self::mMultiplicadorCounter)
        .Required("mBoomFlash", &Self::mBoomFlash)
        .Required("mHudFlash", &Self::mHudFlash)
        .Field("launches", &Self::launches)
        .Field("boomSizeIncr", &Self::boomSizeIncr)
        .Field("totalMultiplicatorTime", &Self::totalMultiplicatorTime)
        .On(msg::LateReset, &Self::LateReset);
}

void JX_MiniGameShyphonithLogic::Initialize() {
    MiniGameWithLives::Initialize();
    mShyphonithMinigame->CreateElements();
}

void JX_MiniGameShyphonithLogic::Reset() {
    MiniGameWithLives::Reset();
    ResetMultiplicador();
    // The manager works on its own copy, so the speed gained during a game is dropped here and
    // launches keeps its starting values.
    mShyphonithMinigame->InitializeValues(launches);
    JX_HudManager::Instance->RemoveHudElement(mMultiplicadorCounter->Name());
    JX_InputManager::Instance->ResetMousePosition();
}

// Clears what a bomb may have left on the screen when the level is reset or ended before the flash
// has run out.
void JX_MiniGameShyphonithLogic::LateReset() {
    JX_HudManager::Instance->RemoveHudElement(mHudFlash->Name());
    mBoomFlash->SetEnabled(false);
}

void JX_MiniGameShyphonithLogic::EndLevel() {
    MiniGameWithLives::EndLevel();
    ResetMultiplicador();
    LateReset();
}

void JX_MiniGameShyphonithLogic::OnUpdate() {
    MiniGameWithLives::OnUpdate();
    if (!mInit || JX_GameWorldManager::Instance->IsPaused()) return;
    multiplierIcons->Animate(mMultiplicadorPuntos, mMultiplicadorTime);
    if (mBoomFlash->IsEnabled()) {
        Object& burst = mBoomFlash->Owner();
        // Growth compounds over the frames: at 0.1 a second, a burst that lasts half a second ends
        // about 5% larger.
        burst.SetLocalScale(burst.LocalScale() * (1 + boomSizeIncr * engine::DeltaTime()));
    }
}

void JX_MiniGameShyphonithLogic::StartPlay() {
    MiniGameWithLives::StartPlay();
    JX_HudManager::Instance->AddHudElement(mMultiplicadorCounter->Name());
    mShyphonithLogic->ShootPosition();
}

void JX_MiniGameShyphonithLogic::UpdatePlay() {
    mShyphonithMinigame->UpdateManager();
    // Time is taken off only while there is a multiplier, so without one it rests at -1. The
    // counter is updated afterwards and so shows this frame's value.
    if (mMultiplicadorPuntos > 1 && (mMultiplicadorTime -= engine::DeltaTime()) <= 0) ResetMultiplicador();
    mMultiplicadorCounter->UpdateText();
}

void JX_MiniGameShyphonithLogic::EndPlay() {
    MiniGameWithLives::EndPlay();
    ResetMultiplicador();
    JX_HudManager::Instance->RemoveHudElement(mMultiplicadorCounter->Name());
    mShyphonithLogic->RedoAttack();
}

void JX_MiniGameShyphonithLogic::OnLastLifeLost() {
    JX_GameWorldManager::Instance->PlayFx("Crawlaggar_dies", Owner());
}

// Only the shot is handled here; the box adds its points itself in TakeEffect.
void JX_MiniGameShyphonithLogic::SetPlayerShootBox(Vec3 position) {
    mShyphonithLogic->Shoot(position);
}

void JX_MiniGameShyphonithLogic::SetPlayerShootBonus(Vec3 position) {
    JX_GameWorldManager::Instance->PlayFx("Flower_grab2", Owner(), true);
    mShyphonithLogic->Shoot(position);
}

void JX_MiniGameShyphonithLogic::SetPlayerShootBomb(Vec3 position) {
    JX_GameWorldManager::Instance->PlayFx("Thunder", Owner());
    mShyphonithLogic->Shoot(position);
    FlashHudLoading(position);
    // Bonuses and other bombs caught here crash without effect, so one bomb does not set off the
    // next.
    mShyphonithMinigame->CrashEmAll();
}

void JX_MiniGameShyphonithLogic::SetMultiplicador(Vec3 position) {
    // A bonus touched outside play must not bring back the multiplier that EndPlay has cleared.
    if (!mPlaying) return;
    // Bonuses take the multiplier from 1 to 2, 4 and 8, and a fourth only renews the time. The
    // test is for equality, so the highest value has to be a power of two, or doubling would step
    // over it.
    const bool isRenewal = mMultiplicadorPuntos == kHighestMultiplier;
    if (!isRenewal) mMultiplicadorPuntos *= 2;
    mMultiplicadorTime = totalMultiplicatorTime;
    multiplierIcons->Award(mMultiplicadorPuntos, isRenewal, position);
}

void JX_MiniGameShyphonithLogic::ResetMultiplicador() {
    mMultiplicadorPuntos = 1;
    mMultiplicadorTime = -1;
    multiplierIcons->HideAll();
}

void JX_MiniGameShyphonithLogic::FlashHudLoading(Vec3 position) {
    JX_HudManager::Instance->AddHudElement(mHudFlash->Name());
    mHudFlash->SetColor(LoadingColor::Red);
    mHudFlash->Show(false, false);
    // OnUpdate enlarges the burst while it is enabled, so a second bomb would otherwise start at
    // the size the first one reached.
    mBoomFlash->Owner().SetLocalScale(Vec3(1));
    mBoomFlash->Owner().SetXY(position);
    mBoomFlash->SetEnabled(true);
    StartRoutine(HideHudFlash(kFlashSeconds));
    StartRoutine(HideBoomFlash(kFlashSeconds));
}

engine::Routine JX_MiniGameShyphonithLogic::HideBoomFlash(float seconds) {
    co_await engine::Seconds(seconds);
    mBoomFlash->SetEnabled(false);
}
