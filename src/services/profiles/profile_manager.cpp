/*
 * Loads, selects, creates, deletes and saves the player slots and the device's metadata, each
 * stored in two copies. Initialize reads the slots first and then the metadata that names the
 * selected one. Selecting a slot pushes its settings into the other managers, and saving captures
 * them from there again, so those managers must exist beforehand. Saves that are due, or that
 * failed, are remembered in profileToSave and hasToSaveMetaprofileData until SaveIfNeeded runs.
 */
#include "services/profiles/profile_manager.h"

#include "engine/io/files.h"
#include "framework/camera/configuration_manager.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "menus/menu_manager.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/cipher.h"
#include "services/profiles/save_format.h"
#include "services/text/text_manager.h"
#include "terrain/paint/brush_manager.h"

namespace {

/// In the order in which they are written and read.
constexpr int kCopies[] = {0, 1};
constexpr int kRemoveAttempts = 3;
constexpr int kCheatLevel = 600;
constexpr int kCheatLastLevelPlayed = 101;

int WholePixels(float size) {
    // The sizes come from a file. Clamping first keeps the conversion to int within range: 1280.7
    // becomes 1280, and -5 becomes 0.
    return static_cast<int>(std::clamp(size, 0.f, JX_Profile::kMaxScreenPixels));
}

// Leaves out the play time, which SaveForReal adds by itself. A new profile therefore starts at 0
// instead of taking over the running count.
void CaptureSettings(JX_Profile& profile) {
    profile.selectedLanguage = JX_TextManager::Instance->GetSelectedLanguage();
    profile.hudMode = JX_HudManager::Instance->GetHudMode();
    profile.voiceVolume = JX_AudioManager::Instance->GetVoiceVolume();
    profile.fxVolume = JX_AudioManager::Instance->GetFXVolume();
    profile.songVolume = JX_AudioManager::Instance->GetSongVolume();
    profile.mouseSensibility = JX_InputManager::Instance->GetMouseSpeed();
    const JX_ConfigurationManager& screen = *JX_ConfigurationManager::GetInstance();
    profile.lWidth = screen.GetScreenWidth();
    profile.lHeight = screen.GetScreenHeight();
    profile.lFullscreen = screen.GetFullscreen();
}

void ApplySettings(const JX_Profile& profile) {
    JX_TextManager::Instance->SetSelectedLanguage(profile.selectedLanguage);
    JX_HudManager::Instance->SetHudMode(profile.hudMode);
    JX_GameWorldManager::Instance->SetChallengeModeActivated(profile.challengeModeActivated);
    JX_GameWorldManager::Instance->currentProfileTimePlayed = profile.timePlayed;
    JX_AudioManager::Instance->SetVoiceVolume(profile.voiceVolume);
    JX_AudioManager::Instance->SetFXVolume(profile.fxVolume);
    JX_AudioManager::Instance->SetSongVolume(profile.songVolume);
    JX_AudioManager::Instance->SetNewSongs(profile.newSongs);
    JX_InputManager::Instance->SetMouseSpeed(profile.mouseSensibility);
    JX_MenuManager::Instance->currentLevelNumber = profile.lastLevelPlayed;
    JX_BrushManager::Instance->SetSelectedBrushColor(profile.selectedBrushManagerColor);
    JX_ConfigurationManager::GetInstance()->Initialize(WholePixels(profile.lWidth), WholePixels(profile.lHeight),
                                                       profile.lFullscreen);
}

void RemoveFile(const std::string& fileName) {
    // Gives up with a warning after the last attempt, so the deletion of a profile carries on with
    // its other copy.
    for (int attempt = 0; attempt < kRemoveAttempts; ++attempt) {
        if (engine::GetFiles().Remove(fileName)) return;
    }
    engine::LogWarning("Could not delete {}", fileName);
}

}  // namespace

void JX_ProfileManager::Describe(engine::Schema<JX_ProfileManager>& schema) {
    // The rule demands the key length without which cipher::Encrypt would throw in the middle of a
    // save.
    schema.Extends<JX_Manager>()
        .Field("unlockAllLevelsCode", &JX_ProfileManager::unlockAllLevelsCode)
        .Field("DecryptData", &JX_ProfileManager::DecryptData)
        .Field("EncryptData", &JX_ProfileManager::EncryptData)
        .Field("encryptionKey", &JX_ProfileManager::encryptionKey)
        .Rule("needs an encryptionKey of 32 bytes",
              [](const JX_ProfileManager& manager) { return manager.encryptionKey.size() == cipher::kKeyBytes; });
}

void JX_ProfileManager::OnApplicationPause(bool paused) {
    // Mobile systems may end a paused application without further notice, so whatever is due is
    // written now.
    if (paused) SaveIfNeeded();
}

void JX_ProfileManager::Initialize() {
    JX_Manager::Initialize();
    // Dropped before loading, or the SaveIfNeeded call inside SetSelectedProfile would write a
    // save requested before this start over a freshly read slot.
    profileToSave.reset();
    hasToSaveMetaprofileData = false;
    hasSelectedDefaultLanguage = false;
    profiles = {};
    for (int slot = 0; slot < numProfiles; ++slot) {
        // LoadProfile sets little more than the name when there is no file, so the slot gets its
        // defaults first.
        ResetSlot(slot);
        LoadProfile(slot);
    }
    InitSelectedProfile();
}

void JX_ProfileManager::InitSelectedProfile() {
    // Gives LoadMetaProfile a valid slot to fall back on.
    selectedProfile = 0;
    LoadMetaProfile();
    if (SelectedProfileIsEmptyOrCorrupted()) {
        if (const auto usable = FirstUsableSlot()) {
            selectedProfile = *usable;
            // Stores the replacement, so that the next start finds a usable slot at once.
            WriteMetaProfile();
        } else {
            // When every slot is corrupted, FirstEmptySlot() gives 0, and that slot is blanked to
            // make room for a new player.
            ResetSlot(FirstEmptySlot());
        }
    }
    SetSelectedProfile(selectedProfile, false);
}

void JX_ProfileManager::SetSelectedProfile(int profileSlot, bool saveProfileMetadata) {
    // Has to come before the switch: a save captures the live settings of the managers, which
    // still belong to the outgoing profile.
    SaveIfNeeded();
    selectedProfile = profileSlot;
    // An empty slot gets default screen settings only, and the metadata is not written, so the
    // stored selection stays with the previous slot.
    if (Selected().isEmpty) {
        JX_ConfigurationManager::GetInstance()->SetDefaults();
    } else {
        ApplySettings(Selected());
        if (saveProfileMetadata) WriteMetaProfile();
    }
    CheckClearedInChallengeModeGameEvents();
    CheckForAchievements();
}

void JX_ProfileManager::CreateProfile(const std::string& newName, int profileSlot) {
    JX_TextManager& texts = *JX_TextManager::Instance;
    // CaptureSettings below copies the current language into the new profile, so a locked Internet
    // language is replaced first.
    if (texts.GetSelectedLanguage() == Language::Internet && !texts.HasUnlockedInternetLanguage()) {
        texts.SetSelectedLanguage(defaultLanguge);
    }

    // A save that is still pending for this slot would give the new player the previous one's play time.
    if (profileToSave == profileSlot) profileToSave.reset();
    // Must precede the capture, because it would otherwise put back the slot's old settings.
    ResetSlot(profileSlot);
    JX_Profile& profile = profiles.at(profileSlot);
    profile.name = newName;
    profile.isEmpty = false;
    CaptureSettings(profile);
    if (IsCheatName(newName)) {
        profile.level = kCheatLevel;
        profile.lastLevelPlayed = kCheatLastLevelPlayed;
    }
    WriteProfile(profileSlot);

    SetSelectedProfile(profileSlot, true);
    if (IsCheatProfile()) JX_GameWorldManager::Instance->SetGameEventHappened(GameEvent::UnlockedInternetLanguage);
}

void JX_ProfileManager::DeleteProfile(int profileSlot) {
    ResetSlot(profileSlot);
    for (const int copy : kCopies) RemoveFile(GetProfileFile(profileSlot, copy));

    // The first usable slot takes over, even if a later usable one was selected. If that slot is
    // the selected one, its settings are already in force and only the metadata is written. If
    // none is left, an empty slot is selected in memory alone.
    const auto survivor = FirstUsableSlot();
    if (!survivor) {
        selectedProfile = FirstEmptySlot();
        JX_GameWorldManager::Instance->SetChallengeModeActivated(false);
    } else if (*survivor == selectedProfile) {
        WriteMetaProfile();
    } else {
        SetSelectedProfile(*survivor, true);
    }
    JX_MenuManager::Instance->currentProfileSlot = selectedProfile;
}

void JX_ProfileManager::UnloadAllProfilesExceptSelected() {
    for (int slot = 0; slot < numProfiles; ++slot) {
        // Blanks the memory only. The files stay, and LoadProfile can read the slot again.
        if (slot != selectedProfile) ResetSlot(slot);
    }
}

void JX_ProfileManager::ResetSlot(int profileSlot) {
    // The arguments are evaluated before the reset, so a mark that only this slot bears is still
    // seen. A slot number out of range makes at() throw.
    profiles.at(profileSlot).Reset(JX_BrushManager::Instance->defaultBrushColor, HasSeenInternetLanguage());
}

bool JX_ProfileManager::HasSeenInternetLanguage() const {
    return std::ranges::any_of(profiles, [](const JX_Profile& profile) {
        // Blank slots do not count, although Reset can put this mark into them.
        return !profile.isEmpty && profile.happenedEvents.Has(GameEvent::TriedInternetLanguage);
    });
}

std::optional<int> JX_ProfileManager::FirstUsableSlot() const {
    const auto found = std::ranges::find_if(profiles, &JX_Profile::IsUsable);
    return found == profiles.end() ? std::nullopt : std::optional<int>(found - profiles.begin());
}

int JX_ProfileManager::FirstEmptySlot() const {
    const auto found = std::ranges::find_if(profiles, &JX_Profile::isEmpty);
    return found == profiles.end() ? 0 : static_cast<int>(found - profiles.begin());
}

bool JX_ProfileManager::IsCheatName(std::string_view name) const {
    return name == unlockAllLevelsCode && JX_GameWorldManager::Instance->allowCheats;
}

std::string JX_ProfileManager::GetProfileFile(int profileSlot, int fileCopyNumber) {
    // Slot 2, copy 1 is stored as "21savegame.xml".
    return fmt::format("{}{}savegame.xml", profileSlot, fileCopyNumber);
}

std::string JX_ProfileManager::GetProfileMetaDataFile(int fileCopyNumber) {
    return fmt::format("{}metaprofiledata.xml", fileCopyNumber);
}

bool JX_ProfileManager::LoadProfile(int profileSlot) {
    // The overload for one copy returns true when that copy is corrupted. So copy 1 is tried only
    // after a corrupted copy 0, and the search ends at a sound or an absent file. A result of true
    // means that both copies are corrupted.
    return std::ranges::all_of(kCopies, [&](int copy) { return LoadProfile(profileSlot, copy); });
}

bool JX_ProfileManager::LoadProfile(int profileSlot, int fileCopyNumber) {
    JX_Profile& profile = profiles.at(profileSlot);
    const std::string fileName = GetProfileFile(profileSlot, fileCopyNumber);
    if (!engine::GetFiles().Exists(fileName)) {
        profile.name = JX_Profile::kEmptyName;
        profile.isEmpty = true;
        return false;
    }

    // Keeps values read from a corrupted first copy out of the second one.
    ResetSlot(profileSlot);
    profile.isCorrupted = !LoadProfileStuff(ReadCopy(fileName), profile);
    CheckColorEventsClearedLevelsAndGetColors(profileSlot);
    if (profile.isCorrupted) engine::LogWarning(" ERROR FILE {} CORRUPTED - filename : {}", profileSlot, fileName);
    return profile.isCorrupted;
}

void JX_ProfileManager::LoadMetaProfile() {
    MetaProfile meta;
    for (const int copy : kCopies) {
        const std::string fileName = GetProfileMetaDataFile(copy);
        // If a copy that is needed does not exist, both are written from the current state, and
        // nothing is applied.
        if (!engine::GetFiles().Exists(fileName)) return WriteMetaProfile();

        // Refilled for each copy, so that nothing from a corrupted copy 0 is mixed into copy 1.
        meta = CurrentMetaProfile();
        const bool isSound = LoadMetaProfileStuff(ReadCopy(fileName), meta);
        const bool namesASlot = meta.selectedProfile >= 0 && meta.selectedProfile < numProfiles;
        if (isSound && namesASlot) break;
        // A number such as -1 would be no valid index into the slots. Should both copies fail,
        // what was read from the last one is applied with this slot instead.
        if (!namesASlot) meta.selectedProfile = selectedProfile;
        engine::LogWarning(" ERROR META FILE CORRUPTED - filename : {}", fileName);
    }
    ApplyMetaProfile(meta);
}

MetaProfile JX_ProfileManager::CurrentMetaProfile() const {
    return {
        .selectedProfile = selectedProfile,
        .defaultLanguage = JX_TextManager::Instance->GetSelectedLanguage(),
        .hasPromptedRateApplication = JX_GameWorldManager::Instance->hasPromptedRateApplication,
        .unlockedInternetLanguage = JX_TextManager::Instance->HasUnlockedInternetLanguage(),
        .unlockedOldSongs = unlockedOldSongs,
        .hasSelectedDefaultLanguage = hasSelectedDefaultLanguage,
    };
}

void JX_ProfileManager::ApplyMetaProfile(const MetaProfile& meta) {
    selectedProfile = meta.selectedProfile;
    // The Internet language is still locked at this point, so it never becomes the default.
    JX_TextManager::Instance->SetSelectedLanguage(meta.defaultLanguage);
    defaultLanguge = JX_TextManager::Instance->GetSelectedLanguage();
    JX_TextManager::Instance->SetHasUnlockedInternetLanguage(meta.unlockedInternetLanguage);
    JX_GameWorldManager::Instance->hasPromptedRateApplication = meta.hasPromptedRateApplication;
    unlockedOldSongs = meta.unlockedOldSongs;
    // Relies on selectedProfile having been set above, so the flag goes to the slot that the
    // metadata names.
    if (!unlockedOldSongs) Selected().newSongs = true;
    hasSelectedDefaultLanguage = meta.hasSelectedDefaultLanguage;
}

SaveFile JX_ProfileManager::ReadCopy(const std::string& fileName) const {
    return SaveFile::Parse(engine::GetFiles().Read(fileName, kMaxFileBytes).value_or(""),
                           DecryptData ? std::optional<std::string_view>(encryptionKey) : std::nullopt);
}

void JX_ProfileManager::SaveIfNeeded() {
    // The request is cleared before the save runs, so that SaveForReal can enter it again when
    // writing fails.
    if (const auto slot = std::exchange(profileToSave, std::nullopt)) SaveForReal(*slot);
    if (hasToSaveMetaprofileData) WriteMetaProfile();
}

void JX_ProfileManager::SaveForReal(int profileSlot) {
    JX_Profile& profile = profiles.at(profileSlot);
    // A slot deleted since its save was requested must not get its files back.
    if (profile.isEmpty) return;
    CaptureSettings(profile);
    profile.timePlayed = JX_GameWorldManager::Instance->currentProfileTimePlayed;
    // Progress that could not be written stays due, or the next quit would lose it for good.
    if (!WriteProfile(profileSlot) && !profileToSave) profileToSave = profileSlot;
}

bool JX_ProfileManager::WriteProfile(int profileSlot) {
    const SaveFile file = SaveProfileStuff(profiles.at(profileSlot));
    bool isWritten = true;
    // The operator &= does not short-circuit, so copy 1 is written even if copy 0 fails. Writing
    // one after the other also means that an interruption during copy 0 leaves the older copy 1
    // whole, which LoadProfile then falls back on.
    for (const int copy : kCopies) isWritten &= WriteCopy(file, GetProfileFile(profileSlot, copy), copy);
    return isWritten;
}

void JX_ProfileManager::WriteMetaProfile() {
    const SaveFile file = SaveMetaProfileStuff(CurrentMetaProfile());
    bool isWritten = true;
    for (const int copy : kCopies) isWritten &= WriteCopy(file, GetProfileMetaDataFile(copy), copy);
    // One failed copy is enough to keep the metadata due, and the next SaveIfNeeded writes both
    // again.
    hasToSaveMetaprofileData = !isWritten;
}

void JX_ProfileManager::SaveMetaProfileData(int fileCopyNumber) {
    // Refreshes a single copy and leaves hasToSaveMetaprofileData as it is, whatever the outcome.
    WriteCopy(SaveMetaProfileStuff(CurrentMetaProfile()), GetProfileMetaDataFile(fileCopyNumber), fileCopyNumber);
}

bool JX_ProfileManager::WriteCopy(const SaveFile& file, const std::string& fileName, int fileCopyNumber) const {
    if (engine::GetFiles().Write(fileName, EncryptData ? file.EncryptXML(encryptionKey) : file.PlainXML())) return true;
    engine::LogWarning("ERROR Archivo : {} - could not write {}", fileCopyNumber, fileName);
    return false;
}
