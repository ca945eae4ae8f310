/*
 * The mode itself is kept by the game world manager; this button flips it and makes the veil and
 * the dark cover follow. Reset removes the button and the veil if the profile has not unlocked the
 * mode. Otherwise it shows the stored mode at once and checks whether the introduction is still
 * due. If so, OnUpdate holds the player, counts down, switches the mode on and lets go when the
 * veil is opaque.
 */
#include "menus/select_level/hud_button_challenge_mode.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_background_texture.h"
#include "hud/hud_manager.h"
#include "menus/menu_manager.h"
#include "menus/select_level/hud_button_challenge_animations.h"
#include "menus/select_level/player_waiting.h"
#include "services/profiles/profile_manager.h"

namespace {

bool IsChallengeOn() {
    return JX_GameWorldManager::Instance->IsChallengeModeActivated();
}

}  // namespace

void JX_HudButtonChallengeMode::Describe(engine::Schema<JX_HudButtonChallengeMode>& schema) {
    using Self = JX_HudButtonChallengeMode;
    schema.Extends<JX_HudButton>()
        .Required("challengeBackground", &Self::challengeBackground)
        .Required("mChallengeAnimations", &Self::mChallengeAnimations)
        .Required("mMagentaDark", &Self::mMagentaDark)
        .Field("timeToSkipBeforeAutoActivate", &Self::timeToSkipBeforeAutoActivate);
}

void JX_HudButtonChallengeMode::Reset() {
    if (!isAddedToHudManager) return;
    JX_HudButton::Reset();
    const JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    // A cheat profile gets the button without having unlocked the mode.
    if (!profiles.EventHappened(GameEvent::UnlockedChallengeMode) && !profiles.IsCheatProfile()) {
        JX_HudManager::Instance->RemoveHudElement(Name());
        challengeBackground->ForceHide();
        return;
    }
    ForceChallengeModeActivation();
    currentTimeToSkip = timeToSkipBeforeAutoActivate;
    frames = LongFrameFilter(kLongFrameSeconds);
    // The event is recorded once the veil is opaque, so an introduction that is cut short before
    // then is still due at the next Reset.
    autoChangeToChallengeMode = !profiles.EventHappened(GameEvent::AutoActivateChallengeModeAnimationDone);
    if (autoChangeToChallengeMode) SetPlayerWaiting(true);
}

void JX_HudButtonChallengeMode::OnRemovedFromHudManager() {
    JX_HudButton::OnRemovedFromHudManager();
    mMagentaDark->SetEnabled(false);
    mChallengeAnimations->DisableAnimation();
}

void JX_HudButtonChallengeMode::SetSelected(bool selected) {
    isSelected = selected;
    mChallengeAnimations->ChangeAnimation(selected ? "ChallengeTouched" : "ChallengeNormal", /*randomize=*/false);
}

void JX_HudButtonChallengeMode::ApplyHudElementEffects() {
    if (isElementPressDown()) PlaySound();
    // Compared first, so the animation is not set again on every call while the button stays held.
    if (isElementActivated() != isSelected) SetSelected(isElementActivated());
    if (isElementPressUpAndFingerReleased()) SwitchMode(!IsChallengeOn());
}

void JX_HudButtonChallengeMode::OnUpdate() {
    if (!isAddedToHudManager || !autoChangeToChallengeMode) return;
    SetPlayerWaiting(true);
    // The countdown is skipped if the mode is already on; then just the wait for the veil is left.
    if (!IsChallengeOn()) {
        currentTimeToSkip -= frames.Count(engine::DeltaTime());
        if (currentTimeToSkip > 0) return;
        // There is no press here to make the sound, as there is for a real tap.
        PlaySound();
        SwitchMode(true);
    } else if (challengeBackground->IsOpaque()) {
        autoChangeToChallengeMode = false;
        JX_GameWorldManager::Instance->SetGameEventHappened(GameEvent::AutoActivateChallengeModeAnimationDone);
        SetPlayerWaiting(false);
    }
}

float JX_HudButtonChallengeMode::GetCurrentChallengeModeAlpha() const {
    return challengeBackground->GetComponent<engine::Renderer>()->GetColor().a;
}

void JX_HudButtonChallengeMode::SwitchMode(bool challenge) {
    // The mode has to be stored first, because the veil and the cover are set from what
    // IsChallengeOn reads back.
    JX_GameWorldManager::Instance->SetChallengeModeActivated(challenge);
    UpdateChallengeModeActivation();
    JX_MenuManager::Instance->ActivateUpdateChallengeModeLevels();
}

void JX_HudButtonChallengeMode::UpdateChallengeModeActivation() {
    mMagentaDark->SetEnabled(!IsChallengeOn());
    if (IsChallengeOn()) {
        challengeBackground->Show();
    } else {
        challengeBackground->Hide();
    }
}

void JX_HudButtonChallengeMode::ForceChallengeModeActivation() {
    mMagentaDark->SetEnabled(!IsChallengeOn());
    if (IsChallengeOn()) {
        challengeBackground->ForceShow();
    } else {
        challengeBackground->ForceHide();
    }
}
