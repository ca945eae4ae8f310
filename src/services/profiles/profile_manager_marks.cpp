/*
 * Keeps a profile's marks of progress and its best minigame results. Each kind of mark has a set
 * of its own in JX_Profile, and the methods here look up, add, remove or count in it, for the
 * selected slot unless one is passed. An addition asks for a save only when the mark is new; the
 * request merely notes the slot, and SaveIfNeeded does the writing later. Minigame results are
 * found by name through a small table. Clearing a challenge level also leads on to the check for
 * challenge events.
 */
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

namespace {

// Ties a minigame's name to the two profile fields that hold its results. A pointer to member
// names a field without naming a profile, so one table serves whichever slot is selected.
struct MinigameRecord {
    std::string_view minigame;
    int JX_Profile::*points;
    std::string JX_Profile::*trophy;
};

// Names are matched exactly, case included, so "klimeth" finds nothing. A minigame without a row
// here reads as 0 points and an empty trophy, and what is set for it is dropped.
constexpr MinigameRecord kMinigameRecords[] = {
    {"Crawlaggar", &JX_Profile::CrawlaggarPoints, &JX_Profile::CrawlaggarTrophy},
    {"Vaccumore", &JX_Profile::VaccumorePoints, &JX_Profile::VaccumoreTrophy},
    {"Shyphonith", &JX_Profile::ShyphonithPoints, &JX_Profile::ShyphonithTrophy},
    {"Klimeth", &JX_Profile::KlimethPoints, &JX_Profile::KlimethTrophy},
    {"Custodiss", &JX_Profile::CustodissPoints, &JX_Profile::CustodissTrophy},
};

// Null for an unknown name, so callers must test the result before using it. Otherwise it points
// into the constant table and stays valid.
const MinigameRecord* RecordOf(std::string_view minigame) {
    const auto found = std::ranges::find(kMinigameRecords, minigame, &MinigameRecord::minigame);
    return found == std::end(kMinigameRecords) ? nullptr : found;
}

}  // namespace

// Hands the result of Add or Remove through, so that a caller can save and report in one
// statement. The save is for the selected slot, which makes this unfit for changes to another one.
bool JX_ProfileManager::SaveIfChanged(bool changed) {
    if (changed) SaveGame();
    return changed;
}

// A slot outside 0 to 4 makes at() throw std::out_of_range, here and in the other methods that
// take a slot.
bool JX_ProfileManager::EventHappened(int profileSlot, GameEvent event) const {
    return profiles.at(profileSlot).happenedEvents.Has(event);
}

// Names the slot in its request instead of using SaveIfChanged, since the changed profile need not
// be the selected one.
bool JX_ProfileManager::SetGameEventHappened(int profileSlot, GameEvent event) {
    const bool isNew = profiles.at(profileSlot).happenedEvents.Add(event);
    if (isNew) SaveGame(profileSlot);
    return isNew;
}

// False when the event was not there. The check of tutorial gifts relies on this being harmless,
// as it removes gifts that may never have been given.
bool JX_ProfileManager::RemoveEventHappened(int profileSlot, GameEvent event) {
    return profiles.at(profileSlot).happenedEvents.Remove(event);
}

bool JX_ProfileManager::HasClearedLevelInChallengeMode(int levelNumber) const {
    return HasClearedLevelInChallengeMode(selectedProfile, levelNumber);
}

bool JX_ProfileManager::HasClearedLevelInChallengeMode(int profileSlot, int levelNumber) const {
    return profiles.at(profileSlot).clearedLevelsInChallengeMode.Has(levelNumber);
}

bool JX_ProfileManager::SetClearedLevelInChallengeMode(int levelNumber) {
    const bool isNew = SaveIfChanged(Selected().clearedLevelsInChallengeMode.Add(levelNumber));
    // Must follow the addition, because the check reads the same set: the level just cleared may
    // be the one that completes the game. A level cleared before skips it.
    if (isNew) CheckClearedInChallengeModeGameEvents();
    return isNew;
}

bool JX_ProfileManager::UnlockedMinigameHappened(UnlockedMinigames minigame) const {
    return Selected().mUnlockedMinigames.Has(minigame);
}

bool JX_ProfileManager::SetUnlockedMinigameHappened(UnlockedMinigames minigame) {
    return SaveIfChanged(Selected().mUnlockedMinigames.Add(minigame));
}

bool JX_ProfileManager::RemoveUnlockedMinigameHappened(UnlockedMinigames minigame) {
    return Selected().mUnlockedMinigames.Remove(minigame);
}

int JX_ProfileManager::GetUnlockedMinigameCount() const {
    return Selected().mUnlockedMinigames.Count();
}

bool JX_ProfileManager::UnlockedArtGalleryHappened(UnlockedArtGallery picture) const {
    return Selected().mUnlockedArtGallery.Has(picture);
}

bool JX_ProfileManager::SetUnlockedArtGalleryHappened(UnlockedArtGallery picture) {
    return SaveIfChanged(Selected().mUnlockedArtGallery.Add(picture));
}

bool JX_ProfileManager::RemoveUnlockedArtGalleryHappened(UnlockedArtGallery picture) {
    return SaveIfChanged(Selected().mUnlockedArtGallery.Remove(picture));
}

int JX_ProfileManager::GetUnlockedArtGalleryCount() const {
    return Selected().mUnlockedArtGallery.Count();
}

bool JX_ProfileManager::UnviewedMinigameHappened(ExtrasUnviewedMinigameEvents minigame) const {
    return Selected().mExtrasUnviewedMinigame.Has(minigame);
}

// Unlocked and unviewed marks are separate sets. Unlocking a minigame does not make it unviewed,
// so a caller who wants both has to set both.
bool JX_ProfileManager::SetUnviewedMinigame(ExtrasUnviewedMinigameEvents minigame) {
    return SaveIfChanged(Selected().mExtrasUnviewedMinigame.Add(minigame));
}

bool JX_ProfileManager::RemoveUnviewedMinigame(ExtrasUnviewedMinigameEvents minigame) {
    return Selected().mExtrasUnviewedMinigame.Remove(minigame);
}

int JX_ProfileManager::GetUnviewedMinigameCount() const {
    return Selected().mExtrasUnviewedMinigame.Count();
}

bool JX_ProfileManager::UnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents picture) const {
    return Selected().mExtrasUnviewedArtGallery.Has(picture);
}

bool JX_ProfileManager::SetUnviewedArtGallery(ExtrasUnviewedArtGalleryEvents picture) {
    return SaveIfChanged(Selected().mExtrasUnviewedArtGallery.Add(picture));
}

bool JX_ProfileManager::RemoveUnviewedArtGallery(ExtrasUnviewedArtGalleryEvents picture) {
    return Selected().mExtrasUnviewedArtGallery.Remove(picture);
}

int JX_ProfileManager::GetUnviewedArtGalleryCount() const {
    return Selected().mExtrasUnviewedArtGallery.Count();
}

bool JX_ProfileManager::UnviewedSettingsHappened(SettingsUnviewedElements setting) const {
    return Selected().mSettingsUnviewedElements.Has(setting);
}

bool JX_ProfileManager::SetUnviewedSettings(SettingsUnviewedElements setting) {
    return SaveIfChanged(Selected().mSettingsUnviewedElements.Add(setting));
}

bool JX_ProfileManager::RemoveUnviewedSettings(SettingsUnviewedElements setting) {
    return Selected().mSettingsUnviewedElements.Remove(setting);
}

int JX_ProfileManager::GetUnviewedSettingsCount() const {
    // The language has no mark in the set, so its newness is worked out afresh each time. With two
    // marks in the set and the language unlocked but untried, the count is 3; once the tried event
    // is set, it is 2.
    const bool internetIsNew =
        JX_TextManager::Instance->HasUnlockedInternetLanguage() && !EventHappened(GameEvent::TriedInternetLanguage);
    return Selected().mSettingsUnviewedElements.Count() + (internetIsNew ? 1 : 0);
}

int JX_ProfileManager::GetMinigamePoints(std::string_view minigame) const {
    const MinigameRecord* record = RecordOf(minigame);
    // The arrow binds tighter than .*, so this picks the field from the record first and then
    // applies it to the profile. A caller cannot tell an unknown name from a result of 0.
    return record ? Selected().*record->points : 0;
}

// Stores the points as given, even if they are lower than those held, so comparing with the old
// result is up to the caller.
void JX_ProfileManager::SetMinigamePoints(std::string_view minigame, int points) {
    if (const MinigameRecord* record = RecordOf(minigame)) Selected().*record->points = points;
}

std::string JX_ProfileManager::GetMinigameTrophy(std::string_view minigame) const {
    const MinigameRecord* record = RecordOf(minigame);
    return record ? Selected().*record->trophy : "";
}

void JX_ProfileManager::SetMinigameTrophy(std::string_view minigame, std::string_view trophy) {
    // The assignment copies the characters, so the caller's text need not outlive the call.
    if (const MinigameRecord* record = RecordOf(minigame)) Selected().*record->trophy = trophy;
}
