/*
 * Carries the departure from a level through several frames. DoChangeLevel starts it and sends the
 * Zezo off; DoEndLevelStuff draws the curtain, at once or, under the void camera, when
 * OnLateUpdate finds the wait over. Once the curtain is opaque, OnLateUpdate grants the rewards
 * and then asks for the next scene. The flags hasBeenActivated and waitingToVoidEatScreen hold the
 * progress between frames, and a reset clears both.
 */
#include "level/flow/logic_change_level.h"

#include "engine/graphics/renderer.h"
#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "level/color_fade.h"
#include "level/flow/unlock_extras.h"
#include "level/zezo/logic_zezo.h"
#include "menus/menu_manager.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

void JX_LogicChangeLevel::Describe(engine::Schema<JX_LogicChangeLevel>& schema) {
    using Self = JX_LogicChangeLevel;
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("levelName", &Self::levelName)
        .Field("levelNumber", &Self::levelNumber)
        .Field("changeLevelType", &Self::changeLevelType)
        .Field("loadingColor", &Self::loadingColor)
        .Field("changeSongAfterThisLevel", &Self::changeSongAfterThisLevel)
        .Field("waitVoidToEatScreenAtEndLevel", &Self::waitVoidToEatScreenAtEndLevel)
        .Field("gameEventstoAddWhenLevelIsCleared", &Self::gameEventstoAddWhenLevelIsCleared)
        .Field("achievementsToUnlockNormalWhenLevelIsCleared", &Self::achievementsToUnlockNormalWhenLevelIsCleared)
        .Field("minigameToUnlock", &Self::minigameToUnlock)
        .Field("extrasUnviewedMinigameEventsToAddWhenLevelIsCleared",
               &Self::extrasUnviewedMinigameEventsToAddWhenLevelIsCleared)
        .Field("extrasUnlockedEventstoAddWhenLevelIsCleared", &Self::extrasUnlockedEventstoAddWhenLevelIsCleared)
        .Field("extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared",
               &Self::extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared)
        .Field("challengeExtrasUnlockedEventsToAddWhenLevelIsCleared",
               &Self::challengeExtrasUnlockedEventsToAddWhenLevelIsCleared)
        .Field("challengeExtrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared",
               &Self::challengeExtrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared)
        .Field("changeLevelLight", &Self::changeLevelLight)
        .Field("changeLevelLightZ", &Self::changeLevelLightZ)
        .Field("lightAlphaAmount", &Self::lightAlphaAmount)
        .Field("lightAlphaSpeed", &Self::lightAlphaSpeed)
        .Field("colorMultiplier", &Self::colorMultiplier);
}

void JX_LogicChangeLevel::Initialize() {
    JX_LogicZezoTrigger::Initialize();
    if (!changeLevelLight) return;
    changeLevelLight->SetZ(changeLevelLightZ);
    const Color color = changeLevelLight->GetComponent<engine::Renderer>()->GetColor();
    // The light's own alpha is put back after the mixing, because PulseLight scales it to make the
    // glow breathe.
    initColor = MixWithWhite(color, colorMultiplier).WithAlpha(color.a);
}

void JX_LogicChangeLevel::Reset() {
    // Dropping both flags is what cancels a departure already under way.
    hasBeenActivated = waitingToVoidEatScreen = false;
    JX_LogicZezoTrigger::Reset();
}

void JX_LogicChangeLevel::OnLateUpdate() {
    if (!IsInitialized()) return;
    // Runs before the test below, so the light pulses whether or not anyone is leaving.
    PulseLight();
    if (!hasBeenActivated) return;

    // DoEndLevelStuff clears the waiting flag, so later frames fall through to the curtain test.
    // With waitVoidToEatScreenAtEndLevel off, the wait ends at the first late update that sees it.
    if (waitingToVoidEatScreen &&
        (!waitVoidToEatScreenAtEndLevel || JX_GameCamera::Instance->VoidFinishedEatScreen())) {
        DoEndLevelStuff();
    } else if (JX_HudLoading::Instance->IsOpaque() && !IsZezoDying()) {
        // A death that came while the Zezo was on its way out resets the level, and that cancels the change.
        hasBeenActivated = false;
        // The flag is already down here, so rewards are granted once even if this object is
        // updated again before the next scene arrives. They also go in before the load is
        // requested.
        GrantRewards();
        LoadNextLevel();
    }
}

bool JX_LogicChangeLevel::IsActivated() const {
    return JX_LogicZezoTrigger::IsActivated() && !IsZezoDying();
}

bool JX_LogicChangeLevel::IsZezoDying() {
    const Ref<JX_LogicZezo> zezo = JX_GameWorldManager::Instance->GetZezo();
    // No Zezo counts as not dying, so its absence does not hold up the change.
    return zezo && zezo->IsDying();
}

// Under the void camera DoChangeLevel would leave the curtain waiting; the second call draws it at
// once and ends that wait.
void JX_LogicChangeLevel::ForceChangeLevel() {
    DoChangeLevel();
    DoEndLevelStuff();
}

void JX_LogicChangeLevel::DoChangeLevel() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (JX_TextManager::Instance->GetSelectedLanguage() == Language::Internet && !world.IsChallengeModeActivated()) {
        world.SetAchievement(Achievements::SECRET_LANGUAGE);
    }

    // The curtain is held back here, and OnLateUpdate draws it later.
    if (world.GetCameraMode() == CameraMode::CameraVoid) {
        waitingToVoidEatScreen = true;
        JX_GameCamera::Instance->SetChaseSpeedEqualToZezoMaxWalkSpeed(true);
    } else {
        DoEndLevelStuff();
    }

    switch (changeLevelType) {
        case ChangeLevelType::Teleport: world.GetZezo()->DoTeleportDisappear(false); break;
        // Falls through on purpose: a Zezo walking off to the right must be kept from dying as
        // well. Teleport breaks out earlier and leaves death enabled here.
        case ChangeLevelType::AdvanceRight: world.GetZezo()->SetAutoMove(true, MoveDirection::Right); [[fallthrough]];
        case ChangeLevelType::Fall: world.GetZezo()->SetEnableDie(false); break;
    }
    hasBeenActivated = true;
}

void JX_LogicChangeLevel::DoEndLevelStuff() {
    JX_HudLoading::Instance->Show(true, true);
    JX_HudLoading::Instance->SetColor(loadingColor);
    // Challenge mode fades the song out whatever the level's own setting says.
    if (changeSongAfterThisLevel || JX_GameWorldManager::Instance->IsChallengeModeActivated()) {
        JX_GameWorldManager::Instance->FadeOutSong();
    }
    JX_AudioManager::Instance->FadeOutAllFxSounds();
    waitingToVoidEatScreen = false;
}

void JX_LogicChangeLevel::GrantRewards() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    for (const GameEvent event : gameEventstoAddWhenLevelIsCleared) world.SetGameEventHappened(event);
    // These achievements are for normal play alone, while the game events above and the minigames
    // and pictures below are granted in both modes.
    if (!world.IsChallengeModeActivated()) {
        for (const Achievements reward : achievementsToUnlockNormalWhenLevelIsCleared) world.SetAchievement(reward);
    }
    UnlockMinigames(minigameToUnlock, extrasUnviewedMinigameEventsToAddWhenLevelIsCleared);
    UnlockPictures(extrasUnlockedEventstoAddWhenLevelIsCleared, extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared);
    if (world.IsChallengeModeActivated()) GrantChallengeRewards();
    // Uses the number set on this exit, whereas the challenge record goes by the world's current
    // level number.
    JX_ProfileManager::Instance->UpdateSelectedProfileLevel(levelNumber, !world.IsChallengeModeActivated());
}

void JX_LogicChangeLevel::GrantChallengeRewards() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // The animation is asked for just when the profile call returns true.
    if (JX_ProfileManager::Instance->SetClearedLevelInChallengeMode(world.GetLevelNumber())) {
        world.DoClearedLevelInChallengeModeAnimation(world.GetLevelNumber());
    }
    UnlockPictures(challengeExtrasUnlockedEventsToAddWhenLevelIsCleared,
                   challengeExtrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared);
}

void JX_LogicChangeLevel::LoadNextLevel() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // A challenge run goes back to the level selection. The tutorial and the last level are
    // exceptions and go on to levelName, as in normal play.
    if (world.IsChallengeModeActivated() && !world.IsTutorialLevel() && !world.IsLastLevel()) {
        world.LoadLevel("SelectLevel", true, JX_MenuManager::Instance->GetDefaultSelectLevelState());
    } else {
        world.LoadLevel(levelName, changeSongAfterThisLevel);
    }
}

void JX_LogicChangeLevel::PulseLight() {
    if (!changeLevelLight) return;
    // The factor peaks at 1 and never brightens the light beyond its own alpha. With an amount of
    // 0.3 it swings between 0.4 and 1.
    const float pulse = 1 - lightAlphaAmount + lightAlphaAmount * std::sin(engine::GameTime() * lightAlphaSpeed);
    changeLevelLight->GetComponent<engine::Renderer>()->SetColor(initColor.WithAlpha(initColor.a * pulse));
}
