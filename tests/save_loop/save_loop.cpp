// Saves the first profile over and over, its time played counting up from the given number, and prints each count
// once its save has returned: a process for a test to kill in the middle of saving. A folder without saves is given
// a profile first; one with saves is loaded as the game would.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/world/game_world_manager.h"
#include "playtest/headless_game.h"
#include "playtest/project_folders.h"
#include "playtest/runner.h"
#include "playtest/script.h"
#include "services/profiles/profile_manager.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_loop FOLDER FIRST-COUNT\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool isNew = !std::filesystem::exists(folder + "/00savegame.xml");
    playtest::HeadlessGame game({.savesFolder = folder});
    playtest::Runner runner(game);
    runner.Run(playtest::ParseScript(
        std::string(isNew ? "profile solutions/profiles/up-to-red.xml\n" : "") + "start Menu\nuntil ready",
        playtest::ProjectRoot() + "/tests/inline"));
    for (int count = std::atoi(argv[2]);; ++count) {
        JX_GameWorldManager::Instance->SetTimePlayed(static_cast<float>(count));
        JX_ProfileManager::Instance->SaveGame(0);
        JX_ProfileManager::Instance->SaveMetaProfileData();
        JX_ProfileManager::Instance->SaveIfNeeded();
        std::printf("%d\n", count);
        std::fflush(stdout);
    }
}
