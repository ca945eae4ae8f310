/*
 * When a button is added, SetLevelState picks its look from the profile's level, the challenge
 * mode and the challenges cleared, and may begin a ceremony that OnUpdate then carries on. A fresh
 * clear goes from AwaitingClear to Clearing and, if it earned the last level, to
 * AwaitingLastWorld, which opens the map of world 5. There the last level's button goes through
 * AwaitingUnlock. The two buttons communicate through hasToDoUnclockLastLevelAnimation in the game
 * world manager. A tap just begins the curtain; OnUpdate loads the level when that has ended.
 */
#include "menus/select_level/hud_button_load_level.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "menus/menu_manager.h"
#include "menus/select_level/hud_button_load_level_animations.h"
#include "menus/select_level/player_waiting.h"
#include "services/profiles/profile_manager.h"

namespace {

constexpr int kLastLevel = 508;
constexpr Color kLockedTextColor{0.5f, 0.5f, 0.5f};
constexpr float kClearAnimationLift = 0.1f;  // in front of the neighbours
constexpr std::string_view kFanfare = "Flower_grab2";

bool HasEarnedLastChallenge() {
    return JX_ProfileManager::Instance->EventHappened(GameEvent::ClearedAllLevelsInChallengeModeExceptLast);
}

}  // namespace

void JX_HudButtonLoadLevel::Describe(engine::Schema<JX_HudButtonLoadLevel>& schema) {
    using Self = JX_HudButtonLoadLevel;
    schema.Extends<JX_HudButtonWithText>()
        .Field("levelName", &Self::levelName)
        .Field("levelNumber", &Self::levelNumber)
        .Field("AnimatedButtonMap", &Self::AnimatedButtonMap)
        .Field("normalMeshNormalMode", &Self::normalMeshNormalMode)
        .Field("touchedMeshNormalMode", &Self::touchedMeshNormalMode)
        .Field("unclearedMesh", &Self::unclearedMesh)
        .Field("changeTextColorWhenPressed", &Self::changeTextColorWhenPressed)
        .Field("timeBeforeClearAnimation", &Self::timeBeforeClearAnimation)
        .Field("timeToWaitBetweenAnimationsChangeWorld5", &Self::timeToWaitBetweenAnimationsChangeWorld5);
}

void JX_HudButtonLoadLevel::Initialize() {
    // Kept because the clear animation moves the button forward and has to put it back.
    initialZOrder = zOrder;
    if (const Ref<Object> sprite = AnimatedButtonMap ? Owner().FindChild("AnimatedSelectLevelButton") : nullptr) {
        mAnimatedButton = sprite->GetComponent<JX_HudButtonLoadLevelAnimations>();
    }
    mMagentaDark = Owner().FindChild("Button_MagentaDark");
    ShowBlot(false);
    JX_HudButtonWithText::Initialize();
}

void JX_HudButtonLoadLevel::OnAddedToHudManager() {
    JX_HudButtonWithText::OnAddedToHudManager();
    SetLevelState();
}

void JX_HudButtonLoadLevel::OnRemovedFromHudManager() {
    JX_HudButtonWithText::OnRemovedFromHudManager();
    if (mAnimatedButton) mAnimatedButton->DisableAnimation();
    ShowBlot(false);
}

void JX_HudButtonLoadLevel::SetLevelState() {
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    const bool isLast = levelNumber == kLastLevel;
    // Drops a ceremony that was cut short when the button was removed; one that is still due
    // begins again below.
    ceremony = Ceremony::None;
    // The profile's own level is open: at level 205, button 205 can be played and 206 is locked.
    if (JX_ProfileManager::Instance->GetSelectedProfileLevel() < levelNumber) {
        ShowLocked();
        SetTextColor(kLockedTextColor);
        return;
    }

    SetTextColor(textColor);
    // The order of the tests matters. A cleared challenge is dealt with before the cases for the
    // last level, so a last level that has been cleared is not locked again. The pending unlock
    // comes before the general lock, which would otherwise show the button without starting its
    // ceremony.
    if (!world.IsChallengeModeActivated()) {
        ShowOpen("NormalNormal", false);
    } else if (IsClearedChallenge() && world.HasToDoClearedInChallengeModeAnimation(levelNumber)) {
        ShowOpen("TouchedNormal", true);
        BeginCeremony(Ceremony::AwaitingClear);
    } else if (IsClearedChallenge()) {
        ShowOpen("CompleteNormalChallenge", false);
    } else if (isLast && world.hasToDoUnclockLastLevelAnimation) {
        ShowLocked();
        // The button stays locked while it waits, and Unlock opens it.
        BeginCeremony(Ceremony::AwaitingUnlock);
    } else if (isLast && (!HasEarnedLastChallenge() || world.IsDoingClearedLevelInChallengeModeAnimation())) {
        ShowLocked();
    } else {
        ShowOpen("NormalNormal", true);
    }
}

void JX_HudButtonLoadLevel::ShowLocked() {
    isTouchable = false;
    ChangeMesh(unclearedMesh);
    Animate("Uncleared");
    ShowBlot(false);
}

void JX_HudButtonLoadLevel::ShowOpen(std::string_view animation, bool blotted) {
    isTouchable = true;
    ChangeMesh(normalMeshNormalMode);
    Animate(animation);
    ShowBlot(blotted);
}

void JX_HudButtonLoadLevel::ShowBlot(bool shown) {
    if (mMagentaDark) mMagentaDark->GetComponent<engine::Renderer>()->SetEnabled(shown);
}

void JX_HudButtonLoadLevel::Animate(std::string_view animation, bool randomize) {
    if (mAnimatedButton) mAnimatedButton->ChangeAnimation(animation, randomize);
}

void JX_HudButtonLoadLevel::AnimateHeld(bool held) {
    if (IsClearedChallenge()) {
        Animate(held ? "CompleteSelectChallenge" : "CompleteNormalChallenge");
    } else {
        Animate(held ? "TouchedNormal" : "NormalNormal");
    }
}

bool JX_HudButtonLoadLevel::IsClearedChallenge() const {
    return JX_GameWorldManager::Instance->IsChallengeModeActivated() &&
           JX_ProfileManager::Instance->HasClearedLevelInChallengeMode(levelNumber);
}

void JX_HudButtonLoadLevel::SetTouched(bool touched) {
    // During a ceremony the test stops before the exchange, so neither the flag nor the picture
    // changes. Otherwise the flag is stored even for a locked button, and just the drawing is
    // skipped.
    if (ceremony != Ceremony::None || std::exchange(isTouched, touched) == touched) return;
    if (!isAddedToHudManager || !isTouchable) return;
    // A button that is let go while still selected keeps its held animation, although its mesh
    // returns to normal.
    AnimateHeld(touched || isSelected);
    ChangeMesh(touched ? touchedMeshNormalMode : normalMeshNormalMode);
    if (changeTextColorWhenPressed) SetTextColor(touched ? colorWhenActive : textColor);
}

void JX_HudButtonLoadLevel::SetSelected(bool selected) {
    if (ceremony != Ceremony::None || std::exchange(isSelected, selected) == selected) return;
    // A touch outranks the selection, so the animation is left alone while the button is touched.
    if (isAddedToHudManager && isTouchable && !isTouched) AnimateHeld(selected);
}

void JX_HudButtonLoadLevel::ApplyHudElementEffects() {
    JX_HudButtonWithText::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased()) return;
    curtain.Begin();
    JX_GameWorldManager::Instance->FadeOutSong();
}

void JX_HudButtonLoadLevel::OnUpdate() {
    if (!IsInitialized()) return;
    UpdateCeremony();
    if (curtain.JustEnded()) {
        // The profile's level is updated before the load, with this level as the last one played.
        JX_ProfileManager::Instance->UpdateSelectedProfileLevel(levelNumber, /*updateLastLevelPlayed=*/true);
        JX_GameWorldManager::Instance->LoadLevel(levelName, /*changeSong=*/true);
    }
    JX_GameWorldManager::Instance->SetHasDoneLastChallengeModeLevelAnimation();
}

// Each stage counts its time from zero. Passing None ends the ceremony and gives the player
// control again.
void JX_HudButtonLoadLevel::BeginCeremony(Ceremony kind) {
    ceremony = kind;
    ceremonyTime = 0;
    SetPlayerWaiting(kind != Ceremony::None);
}

void JX_HudButtonLoadLevel::UpdateCeremony() {
    // The curtain gives the input back as it opens.
    if (ceremony != Ceremony::None) SetPlayerWaiting(true);
    switch (ceremony) {
        case Ceremony::None: break;
        case Ceremony::AwaitingClear:
            // The loading screen is tested first, so time spent behind it does not count towards
            // the wait.
            if (JX_HudLoading::Instance->IsClear() && HasWaited(timeBeforeClearAnimation)) StartClearAnimation();
            break;
        case Ceremony::Clearing:
            // Without a sprite there is nothing to wait for, and the stage ends at the next
            // update.
            if (!mAnimatedButton || mAnimatedButton->IsAnimationDone()) EndClearAnimation();
            break;
        case Ceremony::AwaitingLastWorld:
            if (HasWaited(timeToWaitBetweenAnimationsChangeWorld5)) TurnToLastWorld();
            break;
        case Ceremony::AwaitingUnlock:
            if (HasWaited(timeBeforeClearAnimation)) Unlock();
            break;
    }
}

// Asking also adds the frame's time, so call it once per update. With frames of 0.25 seconds, a
// wait of 0.6 ends on the third, at 0.75.
bool JX_HudButtonLoadLevel::HasWaited(float seconds) {
    ceremonyTime += engine::DeltaTime();
    return ceremonyTime >= seconds;
}

void JX_HudButtonLoadLevel::StartClearAnimation() {
    BeginCeremony(Ceremony::Clearing);
    Animate("ClearLevel", /*randomize=*/false);
    // A smaller zOrder is nearer to the viewer.
    zOrder = initialZOrder - kClearAnimationLift;
    ShowBlot(false);
    JX_GameWorldManager::Instance->DoneClearedLevelInChallengeModeAnimation();
    JX_GameWorldManager::Instance->PlayFx(kFanfare, Owner());
}

void JX_HudButtonLoadLevel::EndClearAnimation() {
    // Written directly, because SetSelected ignores calls during a ceremony.
    isSelected = true;
    Animate("CompleteSelectChallenge", /*randomize=*/false);
    zOrder = initialZOrder;
    // A last level that is cleared already has no unlocking left, and nothing else would end the wait.
    const bool opensLastLevel =
        HasEarnedLastChallenge() && !JX_ProfileManager::Instance->HasClearedLevelInChallengeMode(kLastLevel);
    BeginCeremony(opensLastLevel ? Ceremony::AwaitingLastWorld : Ceremony::None);
}

void JX_HudButtonLoadLevel::TurnToLastWorld() {
    // Does not use BeginCeremony, which would give the player control while the menu is still
    // changing to the last world.
    ceremony = Ceremony::None;
    // Set before the menu changes, because the last level's button reads it in SetLevelState when
    // it is added.
    JX_GameWorldManager::Instance->hasToDoUnclockLastLevelAnimation = true;
    JX_MenuManager& menus = *JX_MenuManager::Instance;
    // If the clear happened in world 5 itself, the state is reloaded instead of set, so that its
    // buttons choose their look anew.
    if (menus.GetGameState() == GameState::SelectLevelMenuWorld05) {
        menus.ReloadState();
    } else {
        menus.SetGameState(GameState::SelectLevelMenuWorld05);
    }
}

void JX_HudButtonLoadLevel::Unlock() {
    // Opens with the blot, as the last challenge is still to be done.
    ShowOpen("NormalNormal", true);
    JX_GameWorldManager::Instance->PlayFx(kFanfare, Owner());
    // Cleared so that the next SetLevelState does not begin the unlocking again.
    JX_GameWorldManager::Instance->hasToDoUnclockLastLevelAnimation = false;
    BeginCeremony(Ceremony::None);
}
