#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/manager.h"
#include "services/profiles/profile.h"

class SaveFile;
struct MetaProfile;

/// Owns the five profile slots and the meta profile that all players of a device share, keeps each in two copies on
/// disk, and does the bookkeeping of progress. Operations without a slot act on the selected one.
class JX_ProfileManager : public JX_Manager {
public:
    static constexpr int numProfiles = 5;
    static constexpr int maxProfileNameCharacters = 15;
    /// The largest copy that is read. A profile holding every mark there is stays under 20 KiB, encrypted, so a file
    /// fifty times that size is no save of ours, and reading it whole could cost any amount of memory and time.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    static inline Ref<JX_ProfileManager> Instance;

    static void Describe(engine::Schema<JX_ProfileManager>& schema);

    void OnCreate() override { Instance = this; }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveIfNeeded(); }
    void Initialize() override;

    // Slots.

    /// Selects the slot and hands its settings to the other managers.
    void SetSelectedProfile(int profileSlot, bool saveProfileMetadata);
    void CreateProfile(const std::string& newName, int profileSlot);
    void DeleteProfile(int profileSlot);
    /// Reads the slot from its first copy or, if that is corrupted, from its second. True when the last one read was.
    bool LoadProfile(int profileSlot);
    void UnloadAllProfilesExceptSelected();

    int GetSelectedProfileNumber() const { return selectedProfile; }
    const std::string& GetCurrentProfileName() const { return Selected().name; }
    const std::string& GetProfileName(int profileSlot) const { return profiles.at(profileSlot).name; }
    bool IsProfileEmpty(int profileSlot) const { return profiles.at(profileSlot).isEmpty; }
    bool IsProfileCorrupted(int profileSlot) const { return profiles.at(profileSlot).isCorrupted; }
    bool SelectedProfileIsEmptyOrCorrupted() const { return !Selected().IsUsable(); }
    bool AllProfilesAreEmptyOrCorrupted() const { return !FirstUsableSlot(); }
    bool IsCheatProfile() const { return IsCheatName(Selected().name); }
    bool HasSeenInternetLanguage() const;
    /// Free space is not examined: a write that fails is logged, and the old file stays.
    bool IsMemoryFull() const { return false; }

    bool GetUnlockedOldSongs() const { return unlockedOldSongs; }
    void SetUnlockedOldSongs() { unlockedOldSongs = true; }
    bool GetNewSongs() const { return Selected().newSongs; }
    void SetNewSongs(bool newSongs) { Selected().newSongs = newSongs; }

    // Saving. The first three only ask for a save, which SaveIfNeeded performs at the next safe moment.

    void SaveGame() { SaveGame(selectedProfile); }
    void SaveGame(int profileSlot) { profileToSave = profileSlot; }
    void SaveMetaProfileData() { hasToSaveMetaprofileData = true; }
    void SaveIfNeeded();
    /// Writes one copy at once.
    void SaveMetaProfileData(int fileCopyNumber);

    static std::string GetProfileFile(int profileSlot, int fileCopyNumber);
    static std::string GetProfileMetaDataFile(int fileCopyNumber);

    // Marks of progress. Set and Remove tell whether they changed anything. Game code records events through the
    // world manager, which also runs their consequences.

    bool EventHappened(GameEvent event) const { return EventHappened(selectedProfile, event); }
    bool EventHappened(int profileSlot, GameEvent event) const;
    bool SetGameEventHappened(GameEvent event) { return SetGameEventHappened(selectedProfile, event); }
    bool SetGameEventHappened(int profileSlot, GameEvent event);
    bool RemoveEventHappened(GameEvent event) { return RemoveEventHappened(selectedProfile, event); }
    bool RemoveEventHappened(int profileSlot, GameEvent event);

    bool HasClearedLevelInChallengeMode(int levelNumber) const;
    bool HasClearedLevelInChallengeMode(int profileSlot, int levelNumber) const;
    bool SetClearedLevelInChallengeMode(int levelNumber);

    bool UnlockedMinigameHappened(UnlockedMinigames minigame) const;
    bool SetUnlockedMinigameHappened(UnlockedMinigames minigame);
    bool RemoveUnlockedMinigameHappened(UnlockedMinigames minigame);
    int GetUnlockedMinigameCount() const;

    bool UnlockedArtGalleryHappened(UnlockedArtGallery picture) const;
    bool SetUnlockedArtGalleryHappened(UnlockedArtGallery picture);
    bool RemoveUnlockedArtGalleryHappened(UnlockedArtGallery picture);
    int GetUnlockedArtGalleryCount() const;

    bool UnviewedMinigameHappened(ExtrasUnviewedMinigameEvents minigame) const;
    bool SetUnviewedMinigame(ExtrasUnviewedMinigameEvents minigame);
    bool RemoveUnviewedMinigame(ExtrasUnviewedMinigameEvents minigame);
    int GetUnviewedMinigameCount() const;

    bool UnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents picture) const;
    bool SetUnviewedArtGallery(ExtrasUnviewedArtGalleryEvents picture);
    bool RemoveUnviewedArtGallery(ExtrasUnviewedArtGalleryEvents picture);
    int GetUnviewedArtGalleryCount() const;

    bool UnviewedSettingsHappened(SettingsUnviewedElements setting) const;
    bool SetUnviewedSettings(SettingsUnviewedElements setting);
    bool RemoveUnviewedSettings(SettingsUnviewedElements setting);
    /// The Internet language counts as new too, until it has been tried.
    int GetUnviewedSettingsCount() const;

    // Levels and what follows from them.

    /// Raises the profile's level and grants the colours, events and achievements that lie on the way to it.
    void UpdateSelectedProfileLevel(int level, bool updateLastLevelPlayed);
    int GetSelectedProfileLevel() const { return Selected().level; }
    int GetSelectedProfileLastLevelPlayed() const { return Selected().lastLevelPlayed; }
    int GetProfileLevel(int profileSlot) const { return profiles.at(profileSlot).level; }

    void CheckForAchievements();
    void CheckClearedInChallengeModeGameEvents();
    /// Takes back what a tutorial gave if its level was left uncleared.
    void CheckColorEventsClearedLevelsAndGetColors() { CheckColorEventsClearedLevelsAndGetColors(selectedProfile); }
    void CheckColorEventsClearedLevelsAndGetColors(int profileSlot);

    // Best results, by the minigame's name. The setters do not ask for a save.

    int GetMinigamePoints(std::string_view minigame) const;
    void SetMinigamePoints(std::string_view minigame, int points);
    std::string GetMinigameTrophy(std::string_view minigame) const;
    void SetMinigameTrophy(std::string_view minigame, std::string_view trophy);

    bool hasSelectedDefaultLanguage = false;
    std::string unlockAllLevelsCode = "B'ORTAX!";

private:
    JX_Profile& Selected() { return profiles.at(selectedProfile); }
    const JX_Profile& Selected() const { return profiles.at(selectedProfile); }
    std::optional<int> FirstUsableSlot() const;
    int FirstEmptySlot() const;
    bool IsCheatName(std::string_view name) const;

    void ResetSlot(int profileSlot);
    void InitSelectedProfile();
    void SaveForReal(int profileSlot);
    bool SaveIfChanged(bool changed);

    bool LoadProfile(int profileSlot, int fileCopyNumber);
    void LoadMetaProfile();
    MetaProfile CurrentMetaProfile() const;
    void ApplyMetaProfile(const MetaProfile& meta);
    /// Both copies, and whether both were written.
    bool WriteProfile(int profileSlot);
    /// Stays due until both copies are written.
    void WriteMetaProfile();
    SaveFile ReadCopy(const std::string& fileName) const;
    bool WriteCopy(const SaveFile& file, const std::string& fileName, int fileCopyNumber) const;

    bool DecryptData = true;
    bool EncryptData = true;
    /// Its UTF-8 bytes are the AES-256 key.
    std::string encryptionKey = "81947026519380574196205837146092";

    std::array<JX_Profile, numProfiles> profiles;
    Language defaultLanguge = Language::English;
    std::optional<int> profileToSave;
    bool hasToSaveMetaprofileData = false;

    int selectedProfile = 0;
    bool unlockedOldSongs = false;
};
