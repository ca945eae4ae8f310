/*
 * Tracks deeds that take persistence: cleared ranges of challenges, repeated deaths, bounces and
 * time spent in a wind. For the last three, InitializeLevel prepares what is watched and Update
 * observes it. Reset settles the first two and zeroes the wind timer.
 */
#include "menus/achievements/endurance_checks.h"

#include <algorithm>

#include "enemies/vaccumore/logic_vaccumore_sucking_trigger.h"
#include "framework/world/game_world_manager.h"
#include "level/flow/logic_check_point.h"
#include "level/mechanisms/coco_rain.h"
#include "level/mechanisms/coconut.h"
#include "level/zezo/logic_zezo.h"
#include "menus/menu_manager.h"
#include "services/profiles/profile_manager.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_trigger.h"

namespace {

JX_GameWorldManager& World() {
    return *JX_GameWorldManager::Instance;
}

bool IsPlayingChallenge() {
    const GameState state = JX_MenuManager::Instance->GetGameState();
    return World().IsChallengeModeActivated() && (state == GameState::Playing || state == GameState::LoadingPlayMode);
}

}  // namespace

void CheckForAchievementVoidChapterCleared::Reset() {
    for (int level = firstLevel; level <= lastLevel; ++level) {
        // The first level not cleared ends the check, so the unlock is reached only with the whole
        // range cleared, lastLevel included.
        if (!JX_ProfileManager::Instance->HasClearedLevelInChallengeMode(level)) return;
    }
    AchievementUnlocked();
}

void CheckForAchievementVoidIsHard::InitializeLevel() {
    lastRespawnPosition = World().GetCurrentCheckPoint();
    killCount = 0;
    zezoWasKilled = false;
}

void CheckForAchievementVoidIsHard::Update() {
    if (!IsPlayingChallenge() || !World().GetZezo()) return;
    const LogicState state = World().GetZezo()->GetCurrentState();
    // Latched here and counted in Reset, so a death that lasts many frames adds only one.
    zezoWasKilled |= state == LogicState::Die || state == LogicState::DieByFalling;
}

void CheckForAchievementVoidIsHard::Reset() {
    const auto checkPoint = World().GetCurrentCheckPoint();
    // Comes before the count, so a death whose reset finds a new checkpoint is the first one
    // counted for it.
    if (std::exchange(lastRespawnPosition, checkPoint) != checkPoint) killCount = 0;
    // The flag is cleared before the challenge test, so a death outside a challenge does not carry
    // over. With nine already counted, the next makes 10 and unlocks.
    if (std::exchange(zezoWasKilled, false) && IsPlayingChallenge() && ++killCount >= kDeathsNeeded) {
        AchievementUnlocked();
    }
}

void CheckForAchievementReboundKing::InitializeLevel() {
    cannons = engine::FindComponents<JX_CocoRain>();
}

void CheckForAchievementReboundKing::Update() {
    const auto hasBouncedEnough = [](Ref<JX_Coconut> coconut) {
        return coconut && coconut->GetCurrentState() == LogicState::Attack &&
               coconut->GetNumBounces() >= kBouncesNeeded;
    };
    // Only the cannons are stored; their launched coconuts are read anew at each update, so later
    // shots are included.
    for (const auto cannon : cannons) {
        if (cannon && std::ranges::any_of(cannon->launchedCocos, hasBouncedEnough)) return AchievementUnlocked();
    }
}

void CheckForAchievementAgainstTheCurrent::InitializeLevel() {
    vaccumoreTriggers.clear();
    for (const auto wind : engine::FindComponents<JX_LogicVaccumoreSuckingTrigger>()) {
        vaccumoreTriggers.push_back(wind->GetComponent<JX_PhysicsTrigger>());
    }
}

void CheckForAchievementAgainstTheCurrent::Update() {
    if (!World().GetZezo()) return;
    const Ref<JX_Physics> body = World().GetZezo()->GetZezoPhysics();
    // Returning before the timer is touched pauses it: 6 seconds in the wind, 3 stuck and 4 more
    // in the wind make 10. One free frame outside the wind sets it back to zero.
    if (body->isStickedFloor || body->IsStickedNotFloor()) return;
    const bool isInWind = std::ranges::any_of(
        vaccumoreTriggers, [&](Ref<JX_PhysicsTrigger> wind) { return wind && wind->IsInsideTrigger(body); });
    elapsedTimeSinceTriggerEnter = isInWind ? elapsedTimeSinceTriggerEnter + engine::DeltaTime() : 0;
    if (elapsedTimeSinceTriggerEnter >= kSecondsNeeded) AchievementUnlocked();
}
