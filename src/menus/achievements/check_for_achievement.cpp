/*
 * Reads and records a check's achievement through the game world manager, translating it to a game
 * event for the reading.
 */
#include "menus/achievements/check_for_achievement.h"

#include "framework/world/game_world_manager.h"

bool CheckForAchievement::IsAchievementUnlocked() const {
    return JX_GameWorldManager::Instance->EventHappened(JX_GameWorldManager::AchievementToEvent(mAchievement));
}

void CheckForAchievement::AchievementUnlocked() const {
    JX_GameWorldManager::Instance->SetAchievement(mAchievement);
}
