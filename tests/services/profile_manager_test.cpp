/*
 * Runs the profile manager against real files in the saves folder. Most changes stay in memory
 * until SaveIfNeeded, a loss of focus or a shutdown writes them, while creating a profile writes
 * at once; the helpers then parse the files to see what arrived. A slot has two copies, named by
 * slot and copy number, such as 30savegame.xml and 31savegame.xml, and the meta profile that
 * records the selected slot has two as well. Several tests damage one copy, block writing or kill
 * a process in mid save to see that the other copy or the old content survives.
 */
#include "services/profiles/profile_manager.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/scene/world.h"
#include "framework/three_rooms_test.h"
#include "menus/menu_manager.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/save_format.h"
#include "services/text/text_manager.h"
#include "terrain/paint/brush_manager.h"

namespace {

using enum GameEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Must equal the key the manager itself writes with, since Plain and OnDisk decrypt its files.
constexpr std::string_view kKey = "81947026519380574196205837146092";

class Profiles : public ThreeRoomsTest {
protected:
    static JX_ProfileManager& Manager() { return *JX_ProfileManager::Instance; }
    static std::string Read(std::string_view file) {
        // A file that cannot be read comes back as an empty string, so a test can check for
        // absence without a separate call.
        return engine::GetFiles().Read(file, JX_ProfileManager::kMaxFileBytes).value_or("");
    }
    static void Write(std::string_view file, std::string_view bytes) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(engine::GetFiles().Write(file, bytes));
    }
    static std::string Plain(std::string_view file) { return SaveFile::Parse(Read(file), kKey).PlainXML(); }

    static JX_Profile OnDisk(std::string_view file = "00savegame.xml") {
        JX_Profile profile;
        // A file that does not load is recorded as a failure, but the test continues with whatever
        // the profile then holds.
        EXPECT_TRUE(LoadProfileStuff(SaveFile::Parse(Read(file), kKey), profile)) << file;
        return profile;
    }

    static std::vector<GameEvent> SavedEvents() {
        // Writes what is pending and then reads slot 0, so the profile under test has to be the
        // selected one and live in that slot.
        Manager().SaveIfNeeded();
        const JX_Profile profile = OnDisk();
        return {profile.happenedEvents.begin(), profile.happenedEvents.end()};
    }

    /// Makes no file able to grow past a part of a save.
    static void FillDisk(rlim_t bytesLeft = 200) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers only the soft limit and never asks for more than the hard one. That is why a
        // later call with RLIM_INFINITY can lift it again without special rights.
        limit.rlim_cur = std::min(bytesLeft, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    template <class Action>
    static std::vector<std::string> WarningsOf(Action action) {
        std::vector<std::string> warnings;
        // The redirect has to be a named object so that it is still in place while the action
        // runs. Info lines are dropped; everything else counts as a warning.
        const engine::LogRedirect log([&](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) warnings.emplace_back(line);
        });
        action();
        return warnings;
    }
};

TEST_F(Profiles, TheFirstStartWritesOnlyTheMetaProfile) {
    EXPECT_TRUE(Manager().AllProfilesAreEmptyOrCorrupted());
    EXPECT_EQ(Manager().GetProfileName(3), "EMPTY");
    Manager().SaveGame();
    Manager().SaveIfNeeded();
    EXPECT_FALSE(engine::GetFiles().Exists("00savegame.xml"));

    // The raw bytes must not show the tag, because the file is encrypted. The second copy is then
    // decrypted and compared in full.
    EXPECT_THAT(Read("0metaprofiledata.xml"), Not(HasSubstr("selectedprofile")));
    EXPECT_EQ(Plain("1metaprofiledata.xml"), R"(<?xml version="1.0" encoding="utf-8"?>
<metaprofiledata>
  <selectedprofile>0</selectedprofile>
  <defaultlanguage>English</defaultlanguage>
  <haspromptedrateapplication>False</haspromptedrateapplication>
  <unlockedinternetlanguage>False</unlockedinternetlanguage>
  <unlockedOldSongs>False</unlockedOldSongs>
  <hasselecteddefaultlanguage>False</hasselecteddefaultlanguage>
</metaprofiledata>
)");
}

TEST_F(Profiles, SettingsAndProgressComeBackAtTheNextStart) {
    Manager().CreateProfile("First", 0);
    // Creating a profile also selects it, so the changes below belong to slot 3. The name mixes
    // markup characters with Cyrillic to test escaping and encoding.
    Manager().CreateProfile("Mo & <Ёж>", 3);
    JX_TextManager::Instance->SetSelectedLanguage(Language::German);
    JX_AudioManager::Instance->SetSongVolume(0.2f);
    Manager().SetMinigamePoints("Klimeth", 70);
    // The lower-case name is not taken for the same minigame, so 80 must not replace the 70.
    Manager().SetMinigamePoints("klimeth", 80);
    Manager().UpdateSelectedProfileLevel(204, true);
    Manager().SaveIfNeeded();
    EXPECT_EQ(Read("30savegame.xml"), Read("31savegame.xml"));

    // Puts other values in place, so that the ones expected below can only have come from the
    // files that Initialize reads.
    JX_TextManager::Instance->SetSelectedLanguage(Language::French);
    JX_AudioManager::Instance->SetSongVolume(1);
    Manager().Initialize();
    EXPECT_EQ(Manager().GetCurrentProfileName(), "Mo & <Ёж>");
    EXPECT_EQ(JX_TextManager::Instance->GetSelectedLanguage(), Language::German);
    EXPECT_EQ(JX_AudioManager::Instance->GetSongVolume(), 0.2f);
    EXPECT_EQ(JX_MenuManager::Instance->currentLevelNumber, 204);
    EXPECT_EQ(Manager().GetMinigamePoints("Klimeth"), 70);
    EXPECT_TRUE(Manager().EventHappened(GetGreenColor));
    EXPECT_FALSE(Manager().EventHappened(0, GetGreenColor));
}

TEST_F(Profiles, TheSecondCopyStandsInOnlyForACorruptedFirst) {
    Manager().CreateProfile("Mo", 0);
    const std::string sound = Read("00savegame.xml");
    const std::string torn = sound.substr(0, sound.size() / 2);
    // Holds the bytes of both copies, with nullopt for a missing file, and then the expected
    // outcome. A good first copy hides a torn second one, hence no warning. A missing first copy
    // means an empty slot even if the second is sound, whereas a torn first copy with no second
    // still counts as corrupted.
    const struct {
        std::optional<std::string> first, second;
        std::string name;
        bool isCorrupted;
        std::size_t warnings;
    } cases[] = {
        {Plain("00savegame.xml"), torn, "Mo", false, 0},
        {torn, sound, "Mo", false, 1},
        {torn, "junk", "", true, 2},
        {torn, std::nullopt, "EMPTY", true, 1},
        {std::nullopt, sound, "EMPTY", false, 0},
    };
    for (const auto& [first, second, name, isCorrupted, warnings] : cases) {
        // Refills the slot so that the result of the previous case cannot pass for this one.
        Manager().CreateProfile("Other", 2);
        for (const auto& [file, bytes] : {std::pair{"20savegame.xml", first}, {"21savegame.xml", second}}) {
            // Both arms must have the same type. Write returns void, so the result of Remove is
            // cast to void.
            bytes ? Write(file, *bytes) : void(engine::GetFiles().Remove(file));
        }
        EXPECT_EQ(WarningsOf([] { Manager().LoadProfile(2); }).size(), warnings);
        EXPECT_EQ(Manager().GetProfileName(2), name);
        EXPECT_EQ(Manager().IsProfileCorrupted(2), isCorrupted);
    }
}

TEST_F(Profiles, AMetaCopyThatSelectsNoSlotIsCorrupted) {
    Manager().CreateProfile("First", 1);
    Manager().CreateProfile("Chosen", 4);
    const auto selecting = [](int slot) { return SaveMetaProfileStuff({.selectedProfile = slot}).PlainXML(); };

    // Slot 4 is accepted and 5 is not. The second copy still selects 4, so "Chosen" stays current
    // at the cost of one warning.
    Write("0metaprofiledata.xml", selecting(5));
    EXPECT_EQ(WarningsOf([] { Manager().Initialize(); }).size(), 1u);
    EXPECT_EQ(Manager().GetCurrentProfileName(), "Chosen");

    // Now neither copy is usable. The choice falls on slot 1, the lower of the two in use, and is
    // written back to the meta file.
    Write("1metaprofiledata.xml", selecting(-1));
    EXPECT_EQ(WarningsOf([] { Manager().Initialize(); }).size(), 2u);
    EXPECT_EQ(Manager().GetCurrentProfileName(), "First");
    EXPECT_THAT(Plain("0metaprofiledata.xml"), HasSubstr("<selectedprofile>1<"));
}

TEST_F(Profiles, AHostileCopyGivesWayToTheOther) {
    Manager().CreateProfile("Chosen", 4);
    Manager().CreateProfile("Mo", 2);
    Manager().UpdateSelectedProfileLevel(305, true);
    Manager().SetSelectedProfile(4, true);

    std::string nested;
    // Deep enough to exhaust the stack of a parser that calls itself for each level.
    for (int level = 0; level < 200'000; ++level) nested += "<a>";
    for (int level = 0; level < 200'000; ++level) nested += "</a>";
    JX_Profile impostor = OnDisk("20savegame.xml");
    impostor.name = "Impostor";
    // The XML is valid and only blanks follow it, so size is the one reason to refuse this file.
    // If it were accepted, the name "Impostor" would give it away.
    const std::string padded = SaveProfileStuff(impostor).PlainXML() + std::string(1 << 20, ' ');
    impostor.level = -1;
    const std::string fallen = SaveProfileStuff(impostor).EncryptXML(kKey);
    // Restores a valid level so that the name, at 16 letters one too long, is the only thing
    // wrong.
    impostor.level = 305;
    impostor.name = "Sixteen letters!";
    const std::string overlong = SaveProfileStuff(impostor).EncryptXML(kKey);

    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"20savegame.xml", "<profile>" + nested + "</profile>"},
        {"0metaprofiledata.xml", "<metaprofiledata>" + nested + "</metaprofiledata>"},
        {"20savegame.xml", std::nullopt},  // a pipe, which nobody writes into
        {"20savegame.xml", padded},
        {"20savegame.xml", fallen},
        {"20savegame.xml", overlong},
    };
    const std::string folder = Game().GetOptions().savesFolder + "/";
    for (const auto& [file, bytes] : cases) {
        const std::string sound = Read(file);
        if (bytes) {
            Write(file, *bytes);
        } else {
            // The old file has to go first, because mkfifo fails when the path already exists.
            // Opening a pipe without a writer would then block a plain read.
            engine::GetFiles().Remove(file);
            ASSERT_EQ(mkfifo((folder + file).c_str(), 0600), 0);
        }
        alarm(60);  // rather than wait for good
        EXPECT_THAT(WarningsOf([] { Manager().Initialize(); }), ElementsAre(HasSubstr(file)));
        alarm(0);
        EXPECT_EQ(Manager().GetSelectedProfileNumber(), 4);
        EXPECT_EQ(Manager().GetProfileName(2), "Mo");
        EXPECT_EQ(Manager().GetProfileLevel(2), 305);
        EXPECT_FALSE(Manager().IsProfileCorrupted(2));
        // Puts the sound copy back, so that the next case again has a single bad file and exactly
        // one warning.
        Write(file, sound);
    }
}

TEST_F(Profiles, AFullDiskOrAKillInMidSaveLeavesTheOldFilesWhole) {
    Manager().CreateProfile("Mo", 0);
    Manager().UpdateSelectedProfileLevel(102, true);

    const pid_t child = fork();
    if (child == 0) {
        // The system sends SIGXFSZ when a write passes the size limit. Turning it into SIGKILL
        // ends the child in the middle of a save, with no chance to tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        FillDisk();
        Manager().SaveIfNeeded();
        // Reached only if no write hit the limit; WIFSIGNALED is then false and the test fails.
        // _exit keeps the child from running the parent's exit handlers.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(OnDisk().level, 0);

    // With the signal ignored, the write fails with an error instead of ending the process, so the
    // manager gets to report it once for each copy.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    FillDisk();
    const auto warnings = WarningsOf([] { Manager().SaveIfNeeded(); });
    // The limit covers the whole process, so it is lifted before anything else has to write.
    FillDisk(RLIM_INFINITY);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("ERROR Archivo : 0 - "), HasSubstr("ERROR Archivo : 1 - ")));
    EXPECT_EQ(OnDisk().level, 0);
    EXPECT_EQ(OnDisk("01savegame.xml").level, 0);

    Manager().SaveIfNeeded();
    EXPECT_EQ(OnDisk().level, 102) << "what could not be written is still due";
}

TEST_F(Profiles, PendingSavesAreWrittenOnPauseAndOnQuit) {
    Manager().CreateProfile("Mo", 0);
    Manager().UpdateSelectedProfileLevel(101, true);
    EXPECT_EQ(OnDisk().level, 0);
    Game().World().NotifyFocus(false);
    EXPECT_EQ(OnDisk().level, 101);

    Manager().UpdateSelectedProfileLevel(102, true);
    Game().World().Shutdown();
    EXPECT_EQ(OnDisk().level, 102);
}

// Each unlock on its own must ask for the save that the next pause or level change writes.
TEST_F(Profiles, AnUnlockedExtraIsSaved) {
    Manager().CreateProfile("Mo", 0);
    // Clears the save still owed from creating the profile, so that the next one can be due only
    // to the unlock.
    Manager().SaveIfNeeded();
    ASSERT_TRUE(Manager().SetUnlockedArtGalleryHappened(UnlockedArtGallery::HasUnlockedPage1Image02));
    Manager().SaveIfNeeded();
    EXPECT_TRUE(OnDisk().mUnlockedArtGallery.Has(UnlockedArtGallery::HasUnlockedPage1Image02));
    ASSERT_TRUE(Manager().SetUnlockedMinigameHappened(UnlockedMinigames::HasUnlockedMinigame2));
    Manager().SaveIfNeeded();
    EXPECT_TRUE(OnDisk().mUnlockedMinigames.Has(UnlockedMinigames::HasUnlockedMinigame2));
}

TEST_F(Profiles, ADeletedPlayerLeavesNothingToTheSurvivor) {
    Manager().CreateProfile("Beginner", 0);
    Manager().CreateProfile("Veteran", 1);
    JX_AudioManager::Instance->SetFXVolume(0.9f);
    World().SetChallengeModeActivated(true);
    Manager().UpdateSelectedProfileLevel(101, true);

    Manager().DeleteProfile(1);
    // With challenge mode still on, this call would grant GameCleared. Its absence shows that the
    // deleted player's mode was switched off.
    Manager().UpdateSelectedProfileLevel(101, true);
    EXPECT_THAT(SavedEvents(), Not(Contains(GameCleared)));
    EXPECT_EQ(OnDisk().fxVolume, 0.5f);
    EXPECT_EQ(Read("10savegame.xml") + Read("11savegame.xml"), "");

    World().SetChallengeModeActivated(true);
    Manager().DeleteProfile(0);
    EXPECT_FALSE(World().IsChallengeModeActivated());
}

TEST_F(Profiles, DeletingGivesUpOnAFileThatWillNotGo) {
    // A directory under the name of the second copy cannot be deleted as a save file. One warning
    // is expected, and the call has to return.
    ASSERT_EQ(mkdir((Game().GetOptions().savesFolder + "/21savegame.xml").c_str(), 0700), 0);
    EXPECT_THAT(WarningsOf([] { Manager().DeleteProfile(2); }), ElementsAre(HasSubstr("21savegame.xml")));
}

TEST_F(Profiles, ANewPlayerStartsWithNoTimePlayed) {
    World().currentProfileTimePlayed = 900;
    Manager().SaveGame();
    Manager().CreateProfile("Mo", 0);
    EXPECT_EQ(OnDisk().timePlayed, 0);
}

TEST_F(Profiles, TheCheatNameCountsOnlyWhileCheatsAreAllowed) {
    World().allowCheats = false;
    Manager().CreateProfile("B'ORTAX!", 1);
    EXPECT_EQ(Manager().GetSelectedProfileLevel(), 0);

    World().allowCheats = true;
    // Uses slot 0 because SavedEvents reads that one. The same name in slot 1 gave level 0 while
    // cheats were off.
    Manager().CreateProfile("B'ORTAX!", 0);
    EXPECT_EQ(Manager().GetSelectedProfileLevel(), 600);
    EXPECT_THAT(SavedEvents(), testing::IsSupersetOf({UnlockAchievement_BEAT_STORY, UnlockedInternetLanguage}));
    EXPECT_EQ(Manager().GetUnviewedSettingsCount(), 1) << "the Internet language is new";
}

TEST_F(Profiles, ALevelGrantsWhatLiesOnTheWayToIt) {
    Manager().CreateProfile("Mo", 0);
    // With false, the level rises but the last level played stays at 0. The later call with 101
    // does not lower the level again.
    Manager().UpdateSelectedProfileLevel(305, false);
    EXPECT_EQ(Manager().GetSelectedProfileLastLevelPlayed(), 0);
    Manager().UpdateSelectedProfileLevel(101, true);
    EXPECT_EQ(Manager().GetSelectedProfileLevel(), 305);
    EXPECT_THAT(
        SavedEvents(),
        ElementsAre(ClearedLevelWithBabyZezoTransform, GetBlueColor, GetEraserColor, ClearedLevelWithBlueTutorial,
                    HasDoneEraserTutorial, ClearedLevelWithEraserTutorial, UnlockAchievement_CHAPTER_1_NORMAL,
                    GetGreenColor, ClearedLevelWithGreenTutorial, UnlockAchievement_CHAPTER_2_NORMAL, GetBrownColor,
                    ClearedLevelWithBrownTutorial, UnlockAchievement_YOU_ARE_ZEZO));

    // Challenge mode adds the remaining colours and GameCleared, yet the chapter 3 award stays
    // out, since 305 does not finish that chapter.
    World().SetChallengeModeActivated(true);
    Manager().UpdateSelectedProfileLevel(101, true);
    EXPECT_THAT(SavedEvents(),
                testing::IsSupersetOf({GetYellowColor, GameCleared, UnlockAchievement_MASTER_OF_COLORS}));
    EXPECT_THAT(SavedEvents(), Not(Contains(UnlockAchievement_CHAPTER_3_NORMAL)));
}

TEST_F(Profiles, ChallengeAwardsNeedEveryLevel) {
    Manager().CreateProfile("Mo", 0);
    // With no levels known, "every level is cleared" would hold trivially, so an empty list must
    // grant nothing.
    const std::vector<int> levels = std::exchange(World().levelNumbers, {});
    Manager().SetClearedLevelInChallengeMode(101);
    EXPECT_THAT(SavedEvents(), IsEmpty());

    World().levelNumbers = levels;
    for (const int level : levels) {
        // Leaves out one level each of chapters 1 and 5, so the awards of chapters 2, 3 and 4 are
        // the ones due.
        if (level != 109 && level != 508) Manager().SetClearedLevelInChallengeMode(level);
    }
    Manager().CheckForAchievements();
    EXPECT_THAT(SavedEvents(), ElementsAre(UnlockAchievement_CHAPTER_2_VOID, UnlockAchievement_CHAPTER_3_VOID,
                                           UnlockAchievement_CHAPTER_4_VOID));
    Manager().SetClearedLevelInChallengeMode(109);
    EXPECT_EQ(SavedEvents().back(), ClearedAllLevelsInChallengeModeExceptLast);
    Manager().SetClearedLevelInChallengeMode(508);
    EXPECT_THAT(SavedEvents(), testing::IsSupersetOf({GameClearedInChallengeMode, UnlockAchievement_CHAPTER_1_VOID}));
}

TEST_F(Profiles, AColourIsTakenBackIfItsTutorialWasNeverCleared) {
    Manager().CreateProfile("Mo", 0);
    // Blue and the eraser lack their cleared tutorials, while red has its own. Loading is what
    // takes the first two back.
    for (const GameEvent event : {GetBlueColor, GetEraserColor, GetRedColor, ClearedLevelWithRedTutorial}) {
        Manager().SetGameEventHappened(event);
    }
    JX_BrushManager::Instance->SetSelectedBrushColor(TerrainColor::Black);
    Manager().SaveIfNeeded();

    Manager().LoadProfile(0);
    // Asks for a save after the load; otherwise the file could still hold the events that were
    // taken back.
    Manager().SaveGame();
    EXPECT_THAT(SavedEvents(), ElementsAre(GetRedColor, ClearedLevelWithRedTutorial));
    EXPECT_EQ(JX_BrushManager::Instance->GetSelectedBrushTerrainColor(), TerrainColor::Blue);
}

}  // namespace
