/*
 * Writes, reads and removes files in a temporary folder through the platform's file class, and
 * sets up failures with real links, pipes and devices. Each test gets a fresh object, and the
 * folder is deleted after it.
 */
#include "platform/disk_files.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxBytes = 1000;

class DiskFiles : public testing::Test {
protected:
    ~DiskFiles() override { fs::remove_all(root); }

    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("quillmoor-files-" + std::to_string(getpid()));
    platform::DiskFiles files{root / "saves"};
};

TEST_F(DiskFiles, AFailedWriteLeavesTheOldBytes) {
    // The length is given because the text holds a zero byte: 3 + 1 + 5 bytes.
    const std::string bytes("old\0bytes", 9);
    ASSERT_TRUE(files.Write("save", bytes));
    // Writing to /dev/full fails for want of space, so a write that goes through this name breaks
    // off.
    fs::create_symlink("/dev/full", root / "saves/save.tmp");
    EXPECT_FALSE(files.Write("save", "new"));
    EXPECT_EQ(files.Read("save", kMaxBytes), bytes);

    EXPECT_TRUE(files.Remove("save"));
    EXPECT_TRUE(files.Remove("save"));
    EXPECT_FALSE(files.Exists("save") || files.Read("save", kMaxBytes));
}

TEST_F(DiskFiles, ReadsOnlyAPlainFileWithinTheLimit) {
    ASSERT_TRUE(files.Write("save", std::string(kMaxBytes, 'x')));
    EXPECT_EQ(files.Read("save", kMaxBytes).value_or("").size(), kMaxBytes);

    const fs::path folder = root / "saves";
    // Opening a pipe that has no writer would block a plain read for good.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "device");
    fs::create_directory(folder / "folder");
    std::ofstream(folder / "long") << std::string(kMaxBytes + 1, 'x');
    std::ofstream(folder / "sparse").close();
    // Two gigabytes in size, yet hardly any space on the disk.
    fs::resize_file(folder / "sparse", std::uintmax_t{1} << 31);
    for (const char* name : {"pipe", "device", "folder", "long", "sparse"}) {
        EXPECT_TRUE(files.Exists(name)) << name;
        EXPECT_FALSE(files.Read(name, kMaxBytes)) << name;
    }
}

TEST_F(DiskFiles, NamesCannotLeaveTheFolder) {
    ASSERT_TRUE(files.Write("save", "bytes"));
    for (const char* name : {"../outside", "..", "", "inner/../../outside"}) {
        EXPECT_FALSE(files.Write(name, "bytes") || files.Exists(name)) << name;
    }
    EXPECT_FALSE(fs::exists(root / "outside"));
}

}  // namespace
