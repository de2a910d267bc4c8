#include "game/base/FileReplace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

int FilesIn(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(FileReplace, ReplacesTheContentsAndLeavesNoTemporaryFile) {
    TestSupport::TempDir dir;
    dir.Write("words.cus", "OLD\n");
    ASSERT_TRUE(ReplaceFileContents(dir.File("words.cus"), "NEW\nLIST\n"));
    EXPECT_EQ(dir.Read("words.cus"), "NEW\nLIST\n");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
    ASSERT_TRUE(ReplaceFileContents(dir.File("fresh.cus"), "A\n"));
    EXPECT_EQ(dir.Read("fresh.cus"), "A\n");
}

TEST(FileReplace, AFailedRenameKeepsTheOldFileIntact) {
    TestSupport::TempDir dir;
    dir.Write("settings.ini", "Language=russian\n");
    const bool replaced = ReplaceFileContents(dir.File("settings.ini"), "Language=english\n",
                                              [](const char*, const char*) { return -1; });
    EXPECT_FALSE(replaced);
    EXPECT_EQ(dir.Read("settings.ini"), "Language=russian\n");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST(FileReplace, AWriteCutShortKeepsTheOldFileIntact) {
    TestSupport::TempDir dir;
    dir.Write("english.cus", "QOPH\nZAX\n");
    bool replaced = true;
    {
        const TestSupport::FileSizeLimit fullDisk(4);
        ASSERT_TRUE(fullDisk.Active());
        replaced = ReplaceFileContents(dir.File("english.cus"), "CWM\nQOPH\nZAX\n");
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(dir.Read("english.cus"), "QOPH\nZAX\n");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST(FileReplace, AFolderThatCannotHoldTheFileReportsFailure) {
    TestSupport::TempDir dir;
    EXPECT_FALSE(ReplaceFileContents(dir.File("missing/settings.ini"), "x"));
}

}  // namespace
}  // namespace Tessarix
