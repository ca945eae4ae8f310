/*
 * Builds one list of achievement checks and passes level starts, resets and updates on to them.
 * Initialize must come first, since the other calls only walk that list. InitializeLevel reaches
 * every check, while Reset and Update skip those whose achievement is already unlocked.
 */
#include "menus/achievements/achievement_checker.h"

#include "menus/achievements/creature_checks.h"
#include "menus/achievements/endurance_checks.h"

template <class Check, class... Settings>
void AchievementChecker::Add(Settings... settings) {
    achievementCheckList.push_back(std::make_unique<Check>(settings...));
}

void AchievementChecker::Initialize() {
    using enum Achievements;
    // Without this, a second Initialize would double the checks.
    achievementCheckList.clear();
    // Both ends of the range count, so 101 to 109 means nine levels; the other four chapters have
    // eight.
    Add<CheckForAchievementVoidChapterCleared>(CHAPTER_1_VOID, 101, 109);
    Add<CheckForAchievementVoidChapterCleared>(CHAPTER_2_VOID, 201, 208);
    Add<CheckForAchievementVoidChapterCleared>(CHAPTER_3_VOID, 301, 308);
    Add<CheckForAchievementVoidChapterCleared>(CHAPTER_4_VOID, 401, 408);
    Add<CheckForAchievementVoidChapterCleared>(CHAPTER_5_VOID, 501, 508);
    Add<CheckForAchievementVoidIsHard>(VOID_IS_HARD);
    Add<CheckForAchievementKlimethNoShot>(SNAIL_SLAYER);
    Add<CheckForAchievementDeathBringer>(DEATH_BRINGER);
    Add<CheckForAchievementReboundKing>(REBOUND_KING);
    Add<CheckForAchievementAgainstTheCurrent>(AGAINST_THE_CURRENT);
    Add<CheckForAchievementCaromShot>(CAROM_SHOT);
    Add<CheckForAchievementFeedMeSeymour>(FEED_ME_SEYMOUR);
    Add<CheckForAchievementPacifist>(PACIFIST);
}

void AchievementChecker::InitializeLevel() {
    for (const auto& check : achievementCheckList) check->InitializeLevel();
}

void AchievementChecker::CallOpenChecks(void (CheckForAchievement::*operation)()) {
    for (const auto& check : achievementCheckList) {
        // Asked anew at each call, so a check falls silent once its achievement is won. The base
        // class's member pointer still reaches the override.
        if (!check->IsAchievementUnlocked()) (*check.*operation)();
    }
}
