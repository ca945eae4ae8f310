#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/io/files.h"
#include "playtest/project_folders.h"
#include "playtest/runner.h"
#include "services/profiles/achievements.h"
#include "services/profiles/save_format.h"
#include "services/profiles/unlocked_art_gallery.h"
#include "support/game_test.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;

/// The levels' solutions and the scripts written for the deeds that no solution does on its way.
std::vector<fs::path> DeedScripts() {
    const fs::path tests = fs::path(playtest::ProjectRoot()) / "tests";
    std::vector<fs::path> scripts;
    for (const char* folder : {"solutions", "achievements", "level", "level/deeds"}) {
        for (const auto& file : fs::directory_iterator(tests / folder)) {
            if (file.path().extension() == ".play") scripts.push_back(file.path());
        }
    }
    std::ranges::sort(scripts);
    return scripts;
}

fs::path ProfileFor(const std::string& scene) {
    const fs::path profiles = fs::path(playtest::ProjectRoot()) / "tests/solutions/profiles";
    if (scene.starts_with("World05")) return profiles / "up-to-yellow.xml";
    if (scene.starts_with("World01") && scene >= "World01-Level04") return profiles / "up-to-eraser.xml";
    return profiles / "no-ink.xml";
}

template <class Mark>
std::vector<std::string> Missing(const std::set<std::string>& earned, std::string_view prefix) {
    std::vector<std::string> missing;
    for (const auto& member : engine::TableOf<Mark>().Members()) {
        if (!earned.contains(std::string(prefix) + std::string(member.name))) missing.emplace_back(member.name);
    }
    return missing;
}

class Deeds : public GameTest {};

// Each script starts from its own save file, as a player might come to a level from anywhere; what the saves hold at
// the end of all of them is what a player can earn.
TEST_F(Deeds, ShippedScriptsEarnEveryAchievementAndPicture) {
    const std::string key = SaveKey();
    ASSERT_FALSE(key.empty());
    std::set<std::string> earned;
    for (const fs::path& script : DeedScripts()) {
        SCOPED_TRACE(script.filename().string());
        Restart();
        const fs::path saves = Game().GetOptions().savesFolder;
        // A level's solution that brings no save file plays on one that has come as far as the level's world; the
        // campaign makes its own profile through the menus.
        const std::string text = ReadFile(script);
        if (script.parent_path().filename() == "solutions" && !std::regex_search(text, std::regex("(^|\n)profile ")) &&
            std::regex_search(text, std::regex(R"((^|\n)start \S)"))) {
            const std::string save = ReadFile(ProfileFor(script.stem().string()));
            for (const char* copy : {"00savegame.xml", "01savegame.xml"})
                ASSERT_TRUE(engine::GetFiles().Write(copy, save));
        }
        playtest::Runner runner(Game());
        try {
            runner.Run(playtest::ReadScript(script));
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
            continue;
        }
        // The player leaves, and the game writes what the last moments earned.
        runner.GetPlayer().CloseWindow();
        Step();
        // The yards play in scenes of their own, with no profile.
        if (!fs::exists(saves / "00savegame.xml")) continue;
        JX_Profile profile;
        ASSERT_TRUE(LoadProfileStuff(SaveFile::Parse(ReadFile(saves / "00savegame.xml"), key), profile));
        for (const GameEvent event : profile.happenedEvents) earned.emplace(engine::NameOf(event));
        for (const UnlockedArtGallery picture : profile.mUnlockedArtGallery) earned.emplace(engine::NameOf(picture));
    }
    EXPECT_THAT(Missing<Achievements>(earned, "UnlockAchievement_"), testing::IsEmpty());
    EXPECT_THAT(Missing<UnlockedArtGallery>(earned, ""), testing::IsEmpty());
}

}  // namespace
