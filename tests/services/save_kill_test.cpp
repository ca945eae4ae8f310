#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/project_folders.h"
#include "services/profiles/save_format.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kKills = 12;

/// The time played that a copy of the first profile holds, or none when the copy is missing or corrupted.
std::optional<int> SavedCount(const fs::path& file, const std::string& key) {
    JX_Profile profile;
    if (!LoadProfileStuff(SaveFile::Parse(ReadFile(file), key), profile)) return std::nullopt;
    return static_cast<int>(profile.timePlayed);
}

bool IsSoundMeta(const fs::path& file, const std::string& key) {
    MetaProfile meta;
    return LoadMetaProfileStuff(SaveFile::Parse(ReadFile(file), key), meta);
}

/// A program that saves in a loop, killed at a random moment after its first save. The last count that it reported.
int RunAndKill(const fs::path& folder, int firstCount, std::mt19937& chance) {
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string folderText = folder.string(), countText = std::to_string(firstCount);
    char* const arguments[] = {const_cast<char*>(SAVE_LOOP_PROGRAM), const_cast<char*>(folderText.c_str()),
                               const_cast<char*>(countText.c_str()), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, SAVE_LOOP_PROGRAM, &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::string lines;
    const auto readSome = [&](int timeoutMs) {
        pollfd ready{.fd = output[0], .events = POLLIN};
        if (poll(&ready, 1, timeoutMs) <= 0) return false;
        char bytes[4096];
        const ssize_t count = read(output[0], bytes, sizeof bytes);
        if (count > 0) lines.append(bytes, static_cast<std::size_t>(count));
        return count > 0;
    };
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         lines.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline;) {
        readSome(100);
    }
    const auto killAt = std::chrono::steady_clock::now() +
                        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30'000)(chance));
    while (std::chrono::steady_clock::now() < killAt) readSome(1);
    kill(child, SIGKILL);
    while (readSome(100)) {
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saving program ended by itself";

    // Only a whole line was surely saved before the kill.
    lines.erase(lines.rfind('\n') + 1);
    lines.pop_back();
    return std::stoi(lines.substr(lines.rfind('\n') + 1));
}

/// A save is a temporary file, synced and renamed, so a kill at any moment leaves each copy as it was or as it was to
/// become, and the next run of the game loads it.
TEST(SaveKill, KillsWhileSavingLoseNothingThatWasSaved) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("quillmoor-kills-{}", getpid());
    fs::remove_all(folder);
    const std::string key = SaveKey();
    ASSERT_FALSE(key.empty());
    std::mt19937 chance(testing::UnitTest::GetInstance()->random_seed() + 1u);
    int nextCount = 1;
    for (int kill = 0; kill < kKills; ++kill) {
        const int saved = RunAndKill(folder, nextCount, chance);
        for (const char* copy : {"00savegame.xml", "01savegame.xml"}) {
            const auto count = SavedCount(folder / copy, key);
            ASSERT_TRUE(count && *count >= saved)
                << copy << " after kill " << kill << " holds " << (count ? std::to_string(*count) : "nothing sound")
                << ", though " << saved << " was saved";
            nextCount = std::max(nextCount, *count + 1);
        }
        for (const char* copy : {"0metaprofiledata.xml", "1metaprofiledata.xml"})
            ASSERT_TRUE(IsSoundMeta(folder / copy, key)) << copy << " after kill " << kill;
    }
    fs::remove_all(folder);
}

}  // namespace
