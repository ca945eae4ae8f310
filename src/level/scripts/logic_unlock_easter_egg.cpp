/*
 * Hands out gallery pictures and an achievement in the late update that follows a request.
 * Activation and the DoUnlock message merely raise a flag, so several requests before one late
 * update pay out once.
 */
#include "level/scripts/logic_unlock_easter_egg.h"

#include "framework/world/game_world_manager.h"
#include "level/flow/unlock_extras.h"
#include "services/profiles/achievements.h"

void JX_LogicUnlockEasterEgg::Describe(engine::Schema<JX_LogicUnlockEasterEgg>& schema) {
    using Self = JX_LogicUnlockEasterEgg;
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("extrasUnlockedEventstoAddWhenLevelIsCleared", &Self::extrasUnlockedEventstoAddWhenLevelIsCleared)
        .Field("extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared",
               &Self::extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared)
        .On(engine::Message<>{"DoUnlock"}, &Self::DoUnlock);
}

void JX_LogicUnlockEasterEgg::Initialize() {
    JX_LogicZezoTrigger::Initialize();
    hasBeenActivated = false;
}

void JX_LogicUnlockEasterEgg::Reset() {
    // A reset that comes before the late update cancels the pending reward.
    hasBeenActivated = false;
    JX_LogicZezoTrigger::Reset();
}

void JX_LogicUnlockEasterEgg::OnLateUpdate() {
    // Reads and clears the flag in one step, so later frames do not grant the reward again.
    if (!std::exchange(hasBeenActivated, false)) return;
    UnlockPictures(extrasUnlockedEventstoAddWhenLevelIsCleared, extrasUnviewedArtGalleryEventsToAddWhenLevelIsCleared);
    JX_GameWorldManager::Instance->SetAchievement(Achievements::EASTER_EGG);
}
