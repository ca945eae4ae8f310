#include "platform/disk_files.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DiskFiles : public testing::Test {
protected:
    ~DiskFiles() override { fs::remove_all(root); }

    const fs::path root = fs::temp_directory_path() / ("quillmoor-files-" + std::to_string(getpid()));
    platform::DiskFiles files{root / "saves"};
};

TEST_F(DiskFiles, AFailedWriteLeavesTheOldBytes) {
    const std::string bytes("old\0bytes", 9);
    ASSERT_TRUE(files.Write("save", bytes));
    fs::create_symlink("/dev/full", root / "saves/save.tmp");
    EXPECT_FALSE(files.Write("save", "new"));
    EXPECT_EQ(files.Read("save"), bytes);

    EXPECT_TRUE(files.Remove("save"));
    EXPECT_TRUE(files.Remove("save"));
    EXPECT_FALSE(files.Exists("save") || files.Read("save"));
}

TEST_F(DiskFiles, NamesCannotLeaveTheFolder) {
    ASSERT_TRUE(files.Write("save", "bytes"));
    for (const char* name : {"../outside", "..", "", "inner/../../outside"}) {
        EXPECT_FALSE(files.Write(name, "bytes") || files.Exists(name)) << name;
    }
    EXPECT_FALSE(fs::exists(root / "outside"));
}

}  // namespace
