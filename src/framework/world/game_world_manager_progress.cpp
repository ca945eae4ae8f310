/*
 * Records the player's progress in the profile manager and draws the consequences of new events.
 * SetGameEventHappened stores an event and, only if it is new, passes it to ApplyConsequences,
 * which may raise further events by the same route. Achievements are stored as events too, so they
 * share this path. Unlocked extras and marks for things not yet viewed go straight to the profile
 * manager and set off nothing here. Separately, two members remember which level is to show its
 * challenge mode animation.
 */
#include "framework/world/game_world_manager.h"
#include "menus/achievements/hud_achievement_unlocked.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"
#include "terrain/physics/physics_manager.h"

namespace {

// Dereferenced without a test, so the profile manager must exist before any progress is read or
// written.
JX_ProfileManager& Profiles() {
    return *JX_ProfileManager::Instance;
}

}  // namespace

bool JX_GameWorldManager::EventHappened(GameEvent event) const {
    return Profiles().EventHappened(event);
}

// Returns true only if the profile manager reports the event as new. It is stored before its
// consequences run, so a chain that leads back to it finds it recorded and ends there.
bool JX_GameWorldManager::SetGameEventHappened(GameEvent event) {
    const bool isNew = Profiles().SetGameEventHappened(event);
    if (isNew) ApplyConsequences(event);
    return isNew;
}

// Runs for new events only, so a case need not guard against being repeated within the same
// profile. One event can pass through several cases: GameClearedInChallengeMode raises
// UnlockedInternetLanguage, which may in turn mark its label as shown.
void JX_GameWorldManager::ApplyConsequences(GameEvent event) {
    using enum GameEvent;
    switch (event) {
        // The eraser has no trigger of its own in this switch; it arrives together with blue.
        case GetBlueColor: SetGameEventHappened(GetEraserColor); break;
        case GetYellowColor: JX_PhysicsManager::Instance->SetElectricityCanBeCut(true); break;
        case GameCleared:
            Profiles().UpdateSelectedProfileLevel(JX_Profile::kFirstLevelNumber, true);
            SetGameEventHappened(UnlockedChallengeMode);
            // Has to be asked before SetUnlockedOldSongs below, after which the songs would count
            // as unlocked and would not be marked as unviewed.
            if (!GetUnlockedOldSongs()) SetUnviewedSettings(SettingsUnviewedElements::HasViewedOldSongs);
            SetAchievement(Achievements::BEAT_STORY);
            Profiles().SetUnlockedOldSongs();
            Profiles().SaveMetaProfileData();
            break;
        case GameClearedInChallengeMode:
            Profiles().UpdateSelectedProfileLevel(JX_Profile::kFirstLevelNumber, true);
            SetGameEventHappened(UnlockedNewBackground);
            SetAchievement(Achievements::BEAT_VOID);
            // Has to precede the call that records the event, or the setting would not be marked
            // as unviewed.
            if (!EventHappened(UnlockedInternetLanguage)) {
                SetUnviewedSettings(SettingsUnviewedElements::HasViewedInternetLanguage);
            }
            SetGameEventHappened(UnlockedInternetLanguage);
            break;
        // The condition reads the shared flag, sets it, and then yields the value read. For the
        // first profile that is false, so the label is still to be shown; for a second profile it
        // is true, and the label is marked as shown without appearing.
        case UnlockedInternetLanguage:
            // It is no news if another profile has unlocked it already.
            if (const bool unlockedBefore = JX_TextManager::Instance->HasUnlockedInternetLanguage();
                (JX_TextManager::Instance->SetHasUnlockedInternetLanguage(true), unlockedBefore)) {
                SetGameEventHappened(HasShownUnlockedInternetLanguageLabel);
            }
            Profiles().SaveMetaProfileData();
            break;
        // This animation settles both the cut scene and the label, so neither remains to be shown.
        case AutoActivateChallengeModeAnimationDone:
            SetGameEventHappened(HasDoneUnlockedChallengeModeCutScene);
            SetGameEventHappened(HasShownUnlockedChallengeModeLabel);
            break;
        case AutoActivateInternetLanguageDone:
            SetGameEventHappened(HasDoneUnlockedInternetLanguageCutScene);
            SetGameEventHappened(HasShownUnlockedInternetLanguageLabel);
            break;
        case YouAreZezo: SetAchievement(Achievements::YOU_ARE_ZEZO); break;
        default: break;
    }
}

// Achievements and their events run in parallel: the achievement numbered 3 becomes the event
// three places after UnlockAchievement_CHAPTER_1_NORMAL. Both enumerations must therefore keep the
// same order, with CHAPTER_1_NORMAL at 0.
GameEvent JX_GameWorldManager::AchievementToEvent(Achievements achievement) {
    // Values outside the range would land on unrelated events, so they become Error.
    if (achievement < Achievements::CHAPTER_1_NORMAL || achievement > Achievements::PACIFIST) return GameEvent::Error;
    return static_cast<GameEvent>(static_cast<int>(GameEvent::UnlockAchievement_CHAPTER_1_NORMAL) +
                                  static_cast<int>(achievement));
}

// The notice appears only the first time. Where no notice element exists, the achievement is still
// recorded, but nothing is shown.
bool JX_GameWorldManager::SetAchievement(Achievements achievement) {
    const bool isNew = SetGameEventHappened(AchievementToEvent(achievement));
    if (isNew && JX_HudAchievementUnlocked::Instance) JX_HudAchievementUnlocked::Instance->SetAchievement(achievement);
    return isNew;
}

// Goes past SetGameEventHappened, so unlocking a minigame has no consequences in
// ApplyConsequences. The same holds for the art gallery.
bool JX_GameWorldManager::SetUnlockedMinigameHappened(UnlockedMinigames minigame) {
    return Profiles().SetUnlockedMinigameHappened(minigame);
}

bool JX_GameWorldManager::UnlockedMinigameHappened(UnlockedMinigames minigame) const {
    return Profiles().UnlockedMinigameHappened(minigame);
}

bool JX_GameWorldManager::RemoveUnlockedMinigameHappened(UnlockedMinigames minigame) {
    return Profiles().RemoveUnlockedMinigameHappened(minigame);
}

int JX_GameWorldManager::GetUnlockedMinigameCount() const {
    return Profiles().GetUnlockedMinigameCount();
}

bool JX_GameWorldManager::SetUnlockedArtGalleryHappened(UnlockedArtGallery picture) {
    return Profiles().SetUnlockedArtGalleryHappened(picture);
}

bool JX_GameWorldManager::UnlockedArtGalleryHappened(UnlockedArtGallery picture) const {
    return Profiles().UnlockedArtGalleryHappened(picture);
}

bool JX_GameWorldManager::RemoveUnlockedArtGalleryHappened(UnlockedArtGallery picture) {
    return Profiles().RemoveUnlockedArtGalleryHappened(picture);
}

int JX_GameWorldManager::GetUnlockedArtGalleryCount() const {
    return Profiles().GetUnlockedArtGalleryCount();
}

// Marking a minigame as unviewed does not unlock it, nor does unlocking it set this mark; a caller
// that wants both makes both calls.
bool JX_GameWorldManager::SetUnviewedMinigame(ExtrasUnviewedMinigameEvents minigame) {
    return Profiles().SetUnviewedMinigame(minigame);
}

bool JX_GameWorldManager::UnviewedMinigameHappened(ExtrasUnviewedMinigameEvents minigame) const {
    return Profiles().UnviewedMinigameHappened(minigame);
}

bool JX_GameWorldManager::RemoveUnviewedMinigameHappened(ExtrasUnviewedMinigameEvents minigame) {
    return Profiles().RemoveUnviewedMinigame(minigame);
}

int JX_GameWorldManager::GetUnviewedMinigameCount() const {
    return Profiles().GetUnviewedMinigameCount();
}

bool JX_GameWorldManager::SetUnviewedArtGallery(ExtrasUnviewedArtGalleryEvents picture) {
    return Profiles().SetUnviewedArtGallery(picture);
}

bool JX_GameWorldManager::UnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents picture) const {
    return Profiles().UnviewedArtGalleryHappened(picture);
}

bool JX_GameWorldManager::RemoveUnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents picture) {
    const bool removed = Profiles().RemoveUnviewedArtGallery(picture);
    // Saves only if a mark was really removed. The counterparts for minigames and settings do not
    // save, so their callers have to see to it.
    if (removed) Profiles().SaveGame();
    return removed;
}

int JX_GameWorldManager::GetUnviewedArtGalleryCount() const {
    return Profiles().GetUnviewedArtGalleryCount();
}

// ApplyConsequences uses this to point out the old songs and the internet language once they are
// unlocked.
bool JX_GameWorldManager::SetUnviewedSettings(SettingsUnviewedElements element) {
    return Profiles().SetUnviewedSettings(element);
}

bool JX_GameWorldManager::UnviewedSettingsHappened(SettingsUnviewedElements element) const {
    return Profiles().UnviewedSettingsHappened(element);
}

bool JX_GameWorldManager::RemoveUnviewedSettingsHappened(SettingsUnviewedElements element) {
    return Profiles().RemoveUnviewedSettings(element);
}

int JX_GameWorldManager::GetUnviewedSettingsCount() const {
    return Profiles().GetUnviewedSettingsCount();
}

bool JX_GameWorldManager::GetUnlockedOldSongs() const {
    return Profiles().GetUnlockedOldSongs();
}

// Remembers a single level: after calls with 4 and then 7, only 7 is still due.
void JX_GameWorldManager::DoClearedLevelInChallengeModeAnimation(int levelNumber) {
    doClearedLevelInChallengeModeAnimation = true;
    clearedLevelInChallengeModeAnimationNumber = levelNumber;
}

// Asking does not use up the request, so the answer stays true for that level on later calls.
bool JX_GameWorldManager::HasToDoClearedInChallengeModeAnimation(int levelNumber) const {
    return doClearedLevelInChallengeModeAnimation && clearedLevelInChallengeModeAnimationNumber == levelNumber;
}
