/*
 * Exercises ReplaceFileContents and RemoveReplaceLeftovers on real files in a temporary folder.
 * The replacement tests save over a file, then read it back and usually count the folder's
 * entries, so a forgotten temporary file shows up as one entry too many. Failures are provoked
 * either by passing in a rename function that returns -1 or by guard objects that limit file size
 * or make the folder read-only while they live. After a failed save the old contents must still be
 * there.
 */
#include "core/FileReplace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// Counts direct entries of whatever kind: a subfolder or a symbolic link adds one, and what lies
// inside a subfolder adds nothing.
int FilesIn(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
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
    // This rename fails without touching either path, so the new text never takes the old one's
    // place and the count below must still be 1.
    const bool replaced = ReplaceFileContents(dir.File("settings.ini"), "Language=english\n",
                                              [](const char*, const char*) { return -1; });
    EXPECT_FALSE(replaced);
    EXPECT_EQ(dir.Read("settings.ini"), "Language=russian\n");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST(FileReplace, AWriteCutShortKeepsTheOldFileIntact) {
    TestSupport::TempDir dir;
    dir.Write("english.cus", "QOPH\nZAX\n");
    // Starts as true so that the false expected below can only come from the call.
    bool replaced = true;
    {
        // The new list is 13 bytes, over the limit of 4. The old file is written before the guard
        // exists, and the block ends the guard before the checks.
        const TestSupport::FileSizeLimit fullDisk(4);
        ASSERT_TRUE(fullDisk.Active());
        replaced = ReplaceFileContents(dir.File("english.cus"), "CWM\nQOPH\nZAX\n");
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(dir.Read("english.cus"), "QOPH\nZAX\n");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST(FileReplace, ASymbolicLinkIsKeptAndItsTargetWritten) {
    namespace fs = std::filesystem;
    TestSupport::TempDir dir;
    fs::create_directory(dir.Path() / "real");
    dir.Write("real/settings.ini", "Language=russian\n");
    // Set before the save and compared after it: the target must keep its mode when its contents
    // are replaced.
    fs::permissions(dir.Path() / "real/settings.ini", fs::perms(0600));
    // settings.ini -> link.ini -> real/settings.ini, both relative.
    fs::create_symlink("real/settings.ini", dir.Path() / "link.ini");
    fs::create_symlink("link.ini", dir.Path() / "settings.ini");
    // A link whose target is not there yet: the target is made.
    fs::create_symlink("real/english.cus", dir.Path() / "english.cus");

    ASSERT_TRUE(ReplaceFileContents(dir.File("settings.ini"), "Language=english\n"));
    ASSERT_TRUE(ReplaceFileContents(dir.File("english.cus"), "QOPH\n"));

    EXPECT_TRUE(fs::is_symlink(dir.Path() / "settings.ini"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.ini"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "english.cus"));
    EXPECT_EQ(dir.Read("real/settings.ini"), "Language=english\n");
    EXPECT_EQ(dir.Read("real/english.cus"), "QOPH\n");
    EXPECT_EQ(fs::status(dir.Path() / "real/settings.ini").permissions(), fs::perms(0600));
    // Three links and the folder real make 4; real itself holds the two targets. A temporary file
    // left beside a link or beside a target would raise one of the counts.
    EXPECT_EQ(FilesIn(dir.Path()), 4);
    EXPECT_EQ(FilesIn(dir.Path() / "real"), 2);
}

TEST(FileReplace, LeftoversOfTheTemporaryNamingAreRemovedAndNothingElse) {
    namespace fs = std::filesystem;
    TestSupport::TempDir dir;
    // A leftover is the file's own name, a dot and exactly six letters or digits.
    const char* gone[] = {"settings.ini.Ab3xZ9", "settings.ini.000000"};
    // Near misses: no suffix, then suffixes of three, five and seven characters, a hyphen among
    // six, another file's name, and extra text in front.
    const char* kept[] = {"settings.ini",         "settings.ini.bak",    "settings.ini.Ab3xZ",
                          "settings.ini.Ab3xZ90", "settings.ini.Ab-xZ9", "english.cus.Ab3xZ9",
                          "xsettings.ini.Ab3xZ9"};
    for (const char* name : gone)
        dir.Write(name, "cut off");
    for (const char* name : kept)
        dir.Write(name, "mine");
    // The suffix "folder" has six letters and so fits the pattern, but a directory must stay.
    fs::create_directory(dir.Path() / "settings.ini.folder");

    RemoveReplaceLeftovers(dir.File("settings.ini"));

    for (const char* name : gone)
        EXPECT_FALSE(fs::exists(dir.Path() / name)) << name;
    for (const char* name : kept)
        EXPECT_EQ(dir.Read(name), "mine") << name;
    EXPECT_TRUE(fs::is_directory(dir.Path() / "settings.ini.folder"));

    // Beside the target of a link, where the saves go.
    fs::create_directory(dir.Path() / "real");
    dir.Write("real/english.cus.k2Lm0q", "cut off");
    fs::create_symlink("real/english.cus", dir.Path() / "english.cus");
    // The link's target does not exist, yet its folder is the one searched. english.cus.Ab3xZ9,
    // written by the loop above, fits the pattern but lies beside the link, so it stays.
    RemoveReplaceLeftovers(dir.File("english.cus"));
    EXPECT_FALSE(fs::exists(dir.Path() / "real/english.cus.k2Lm0q"));
    EXPECT_EQ(dir.Read("english.cus.Ab3xZ9"), "mine");
}

TEST(FileReplace, AFolderThatCannotHoldTheFileReportsFailure) {
    TestSupport::TempDir dir;
    EXPECT_FALSE(ReplaceFileContents(dir.File("missing/settings.ini"), "x"));
}

TEST(FileReplace, AFailureGivesTheSystemsReasonAndASuccessNone) {
    TestSupport::TempDir dir;
    dir.Write("english.cus", "QOPH\n");
    struct Case {
        const char* what;
        std::function<bool(std::error_code&)> save;
        std::errc reason;
    } cases[] = {
        {"a missing folder",
         [&](std::error_code& error) {
             return ReplaceFileContents(dir.File("missing/english.cus"), "ZAX\n", error);
         },
         std::errc::no_such_file_or_directory},
        {"a read-only folder",
         [&](std::error_code& error) {
             // The guard is destroyed after the result is computed, so the folder is writable
             // again for the next case.
             const TestSupport::ReadOnlyFolder readOnly(dir.Path());
             EXPECT_TRUE(readOnly.Active());
             return ReplaceFileContents(dir.File("english.cus"), "ZAX\n", error);
         },
         std::errc::permission_denied},
        {"a full disk",
         [&](std::error_code& error) {
             // Going over a size limit is reported as file_too_large, not as no_space_on_device.
             const TestSupport::FileSizeLimit fullDisk(2);
             EXPECT_TRUE(fullDisk.Active());
             return ReplaceFileContents(dir.File("english.cus"), "ZAX\n", error);
         },
         std::errc::file_too_large},
        {"a failed rename",
         [&](std::error_code& error) {
             return ReplaceFileContents(
                 dir.File("english.cus"), "ZAX\n",
                 [](const char*, const char*) {
                     // The reason is taken from errno, so the failing rename has to set it before
                     // returning -1.
                     errno = EXDEV;
                     return -1;
                 },
                 error);
         },
         std::errc::cross_device_link},
    };
    // The cases share one folder, so each failure must leave the old file alone for the next case
    // to start from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code error;
        EXPECT_FALSE(c.save(error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(dir.Read("english.cus"), "QOPH\n");
        EXPECT_EQ(FilesIn(dir.Path()), 1);
    }
    // Starts out holding an error: a success must clear it, not merely leave it untouched.
    std::error_code error = std::make_error_code(std::errc::io_error);
    EXPECT_TRUE(ReplaceFileContents(dir.File("english.cus"), "ZAX\n", error));
    EXPECT_FALSE(error);
}

}  // namespace
}  // namespace Tessarix
