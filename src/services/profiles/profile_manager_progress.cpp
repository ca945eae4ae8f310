/*
 * Works out what a player has earned from the levels reached and cleared, and grants it through
 * the world manager. UpdateSelectedProfileLevel raises the stored level, grants the story's
 * milestones or, in challenge mode, all that the story would have given, then checks achievements
 * and asks for a save. The challenge check compares the cleared levels with the world's level
 * list. The tutorial check works the other way and takes gifts back. The text, world and brush
 * managers must exist before these methods run.
 */
#include <variant>

#include "framework/world/game_world_manager.h"
#include "services/profiles/achievements.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"
#include "terrain/paint/brush_manager.h"

namespace {

using enum GameEvent;
using enum Achievements;

// The reward is due from this level on, the level itself included. The variant lets events and
// achievements share one ordered list.
struct Milestone {
    int level;
    std::variant<GameEvent, Achievements> reward;
};

/// What a player must have gained to stand in a level, in the order of play.
constexpr Milestone kMilestones[] = {
    {103, ClearedLevelWithBabyZezoTransform},
    {103, GetBlueColor},
    {103, GetEraserColor},
    {103, ClearedLevelWithBlueTutorial},
    {104, HasDoneEraserTutorial},
    {104, ClearedLevelWithEraserTutorial},
    {200, CHAPTER_1_NORMAL},
    {203, GetGreenColor},
    {203, ClearedLevelWithGreenTutorial},
    {300, CHAPTER_2_NORMAL},
    {303, GetBrownColor},
    {303, ClearedLevelWithBrownTutorial},
    {400, CHAPTER_3_NORMAL},
    {403, GetRedColor},
    {403, ClearedLevelWithRedTutorial},
    {500, CHAPTER_4_NORMAL},
    {503, GetYellowColor},
    {503, ClearedLevelWithYellowTutorial},
    {600, CHAPTER_5_NORMAL},
    {600, GameCleared},
};

// Repeats the chapter awards of the milestones, but is held against the highest level of the
// profile, not the level just entered. A profile at 400 that replays 203 still gets
// CHAPTER_3_NORMAL from here.
constexpr std::pair<int, Achievements> kLevelAchievements[] = {
    {100, YOU_ARE_ZEZO},     {200, CHAPTER_1_NORMAL}, {300, CHAPTER_2_NORMAL}, {400, CHAPTER_3_NORMAL},
    {500, CHAPTER_4_NORMAL}, {600, CHAPTER_5_NORMAL}, {600, BEAT_STORY},
};

// Both ends are inclusive and every number between them must be cleared, so 101 to 109 means nine
// levels.
struct Chapter {
    int firstLevel;
    int lastLevel;
    Achievements challengeAchievement;
};

constexpr Chapter kChapters[] = {
    {101, 109, CHAPTER_1_VOID}, {201, 208, CHAPTER_2_VOID}, {301, 308, CHAPTER_3_VOID},
    {401, 408, CHAPTER_4_VOID}, {501, 508, CHAPTER_5_VOID},
};

// The eraser is not among them, so MASTER_OF_COLORS does not depend on it.
constexpr GameEvent kInkEvents[] = {GetRedColor, GetBlueColor, GetYellowColor, GetGreenColor, GetBrownColor};

/// Something that a tutorial gives, and that is the player's to keep only once its level is cleared.
struct TutorialGift {
    GameEvent levelCleared;
    GameEvent gift;
    // The brush that may not stay in hand once the gift is gone. Empty where no brush is tied to
    // the gift.
    std::optional<TerrainColor> brush;
};

constexpr TutorialGift kTutorialGifts[] = {
    {ClearedLevelWithBlueTutorial, GetBlueColor, std::nullopt},
    {ClearedLevelWithBlueTutorial, GetEraserColor, TerrainColor::Black},
    {ClearedLevelWithGreenTutorial, GetGreenColor, TerrainColor::Green},
    {ClearedLevelWithBrownTutorial, GetBrownColor, TerrainColor::Brown},
    {ClearedLevelWithRedTutorial, GetRedColor, TerrainColor::Red},
    {ClearedLevelWithYellowTutorial, GetYellowColor, TerrainColor::Yellow},
    {ClearedLevelWithEraserTutorial, HasDoneEraserTutorial, std::nullopt},
};

// The two overloads let std::visit choose by the type that the variant holds. A further kind of
// reward would need an overload of its own.
void Grant(GameEvent event) {
    JX_GameWorldManager::Instance->SetGameEventHappened(event);
}

void Grant(Achievements achievement) {
    JX_GameWorldManager::Instance->SetAchievement(achievement);
}

// Starts from the beginning each time, so a jump ahead misses nothing. Level 203 grants nine
// rewards, from the first at 103 through GetGreenColor and ClearedLevelWithGreenTutorial, and
// stops short of the one at 300.
void GrantMilestonesUpTo(int level) {
    for (const Milestone& milestone : kMilestones) {
        if (level >= milestone.level) std::visit([](auto reward) { Grant(reward); }, milestone.reward);
    }
}

/// Challenge levels assume that the whole story has been played.
void GrantChallengePrerequisites() {
    for (const Milestone& milestone : kMilestones) {
        // Null for an achievement, which is thereby skipped. GameCleared is held back so that it
        // comes last, after UnlockedChallengeMode.
        const GameEvent* event = std::get_if<GameEvent>(&milestone.reward);
        if (event && *event != GameCleared) Grant(*event);
    }
    Grant(UnlockedChallengeMode);
    Grant(GameCleared);
}

bool IsPlayingChallenge() {
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // The level flags count only while debugging is on.
    return world.IsChallengeModeActivated() || (world.debugging && world.debuggingLevelFlags == LevelFlags::Challenge);
}

bool HasClearedInChallengeMode(const JX_Profile& profile, const Chapter& chapter) {
    for (int level = chapter.firstLevel; level <= chapter.lastLevel; ++level) {
        if (!profile.clearedLevelsInChallengeMode.Has(level)) return false;
    }
    return true;
}

}  // namespace

void JX_ProfileManager::UpdateSelectedProfileLevel(int level, bool updateLastLevelPlayed) {
    JX_Profile& profile = Selected();
    if (updateLastLevelPlayed) profile.lastLevelPlayed = level;
    // Replaying an early level never lowers progress: at 400, playing 203 leaves 400 here, while
    // lastLevelPlayed may become 203. This has to precede CheckForAchievements, which reads the
    // level.
    profile.level = std::max(profile.level, level);

    if (JX_TextManager::Instance->HasUnlockedInternetLanguage()) Grant(UnlockedInternetLanguage);
    if (IsPlayingChallenge()) {
        GrantChallengePrerequisites();
    } else {
        GrantMilestonesUpTo(level);
    }

    profile.challengeModeActivated = JX_GameWorldManager::Instance->IsChallengeModeActivated();
    profile.selectedBrushManagerColor = JX_BrushManager::Instance->GetSelectedBrushTerrainColor();
    CheckForAchievements();
    // Asked for even if nothing was granted, since the last level played, the mode or the brush
    // may have changed.
    SaveGame();
}

// Derives achievements from what the profile already holds, so it can be repeated at any time and
// catches up on those not yet granted.
void JX_ProfileManager::CheckForAchievements() {
    if (std::ranges::all_of(kInkEvents, [&](GameEvent ink) { return EventHappened(ink); })) Grant(MASTER_OF_COLORS);
    if (EventHappened(GameCleared)) Grant(BEAT_STORY);
    if (EventHappened(GameClearedInChallengeMode)) Grant(BEAT_VOID);
    for (const auto& [level, achievement] : kLevelAchievements) {
        if (Selected().level >= level) Grant(achievement);
    }
    for (const Chapter& chapter : kChapters) {
        if (HasClearedInChallengeMode(Selected(), chapter)) Grant(chapter.challengeAchievement);
    }
    // Second way to BEAT_VOID, by the events that stand for the five chapter achievements. It
    // follows the loop above so that a chapter completed just now can count.
    const auto isWon = [&](const Chapter& chapter) {
        return EventHappened(JX_GameWorldManager::AchievementToEvent(chapter.challengeAchievement));
    };
    if (std::ranges::all_of(kChapters, isWon)) Grant(BEAT_VOID);
}

void JX_ProfileManager::CheckClearedInChallengeModeGameEvents() {
    const std::vector<int>& levels = JX_GameWorldManager::Instance->levelNumbers;
    const auto isCleared = [&](int level) { return HasClearedLevelInChallengeMode(level); };
    // The test for an empty list must come first, as neither end() - 1 nor back() is valid without
    // an element. Given 101, 102 and 103, clearing the first two grants the first event, and 103
    // as well grants the second. The last level is the last in the list, whatever its number.
    if (levels.empty() || !std::all_of(levels.begin(), levels.end() - 1, isCleared)) return;
    Grant(ClearedAllLevelsInChallengeModeExceptLast);
    if (isCleared(levels.back())) Grant(GameClearedInChallengeMode);
}

void JX_ProfileManager::CheckColorEventsClearedLevelsAndGetColors(int profileSlot) {
    JX_BrushManager& brushes = *JX_BrushManager::Instance;
    for (const auto& [levelCleared, gift, brush] : kTutorialGifts) {
        // A cleared tutorial makes its gifts permanent. Without ClearedLevelWithBlueTutorial, both
        // blue and the eraser go, as each has a row.
        if (EventHappened(profileSlot, levelCleared)) continue;
        RemoveEventHappened(profileSlot, gift);
        // The brush in hand belongs to the selected profile, so checking another slot must leave
        // it alone.
        if (profileSlot == selectedProfile && brushes.GetSelectedBrushTerrainColor() == brush) {
            brushes.SetSelectedBrushColor(brushes.defaultBrushColor);
        }
    }
    // Comes after the loop, so that the removals are already made when the palette is reset.
    brushes.ResetAddedPaletteColors();
}
