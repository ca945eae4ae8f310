#pragma once

#include "engine/core/enum.h"

/// The progress marks of a profile. Save files store the names.
ENGINE_ENUM(GameEvent, GetBlueColor, GetEraserColor, GetRedColor, GetGreenColor, GetYellowColor, GetBrownColor,
            ClearedLevelWithBabyZezoTransform, ClearedLevelWithEraserTutorial, ClearedLevelWithBlueTutorial,
            ClearedLevelWithGreenTutorial, ClearedLevelWithYellowTutorial, ClearedLevelWithRedTutorial,
            ClearedLevelWithBrownTutorial, GameCleared, ClearedAllLevelsInChallengeModeExceptLast,
            GameClearedInChallengeMode, UnlockedChallengeMode, HasDoneUnlockedChallengeModeCutScene,
            UnlockedInternetLanguage, HasDoneUnlockedInternetLanguageCutScene, AutoActivateChallengeModeAnimationDone,
            AutoActivateInternetLanguageDone, UnlockedNewBackground, HasSeenCredits, HasDoneEraserTutorial,
            HasShownUnlockedChallengeModeLabel, HasShownUnlockedInternetLanguageLabel, StartedGame,
            TriedInternetLanguage, YouAreZezo, UnlockAchievement_CHAPTER_1_NORMAL, UnlockAchievement_CHAPTER_2_NORMAL,
            UnlockAchievement_CHAPTER_3_NORMAL, UnlockAchievement_CHAPTER_4_NORMAL, UnlockAchievement_CHAPTER_5_NORMAL,
            UnlockAchievement_CHAPTER_1_VOID, UnlockAchievement_CHAPTER_2_VOID, UnlockAchievement_CHAPTER_3_VOID,
            UnlockAchievement_CHAPTER_4_VOID, UnlockAchievement_CHAPTER_5_VOID, UnlockAchievement_BEAT_STORY,
            UnlockAchievement_BEAT_VOID, UnlockAchievement_EASTER_EGG, UnlockAchievement_SECRET_LANGUAGE,
            UnlockAchievement_MASTER_OF_COLORS, UnlockAchievement_VOID_IS_HARD, UnlockAchievement_SNAIL_SLAYER,
            UnlockAchievement_DEATH_BRINGER, UnlockAchievement_REBOUND_KING, UnlockAchievement_AGAINST_THE_CURRENT,
            UnlockAchievement_CAROM_SHOT, UnlockAchievement_FEED_ME_SEYMOUR, UnlockAchievement_YOU_ARE_ZEZO,
            UnlockAchievement_PACIFIST, Error);
