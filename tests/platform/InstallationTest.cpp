/*
 * Checks where the game looks for its data and where it keeps a player's files, with the registry
 * and the XDG folders moved into a temporary home. Each test lays out folders and a stored value,
 * calls the search, and then reads back both the result and what was written to disk. The search
 * has side effects: it stores the folder it found, and for an installation for every user it also
 * moves the player's older files. A second search therefore starts from what the first one left,
 * and the table of cases clears the stored value and the data before each case.
 */
#include "platform/Installation.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <cstdlib>
#include <filesystem>

#include "platform/Registry.h"
#include "support/TempDir.h"

namespace Tessarix::Platform {
namespace {

namespace fs = std::filesystem;

// A home of its own: the registry stand-in and the XDG folders in a temporary folder, and two
// places an installation may have put its data.
class InstallationTest : public ::testing::Test {
protected:
    // QSettings is pointed at the same config folder as XDG_CONFIG_HOME, so the tests can write
    // and read the stored value as the plain file config/Quenvale/Tessarix.conf.
    void SetUp() override {
        for (const char* folder : {"config", "data", "cache", "package", "prefix", "old"})
            fs::create_directories(home.Path() / folder);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(home.File("config")));
        ::setenv("XDG_CONFIG_HOME", home.File("config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", home.File("data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", home.File("cache").c_str(), 1);
    }
    // The variables belong to the whole process and would otherwise name a deleted folder in the
    // tests that run later.
    void TearDown() override {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            ::unsetenv(name);
    }
    std::string Folder(const std::string& name) const { return home.File(name); }
    // A folder counts as holding data when Classic.tbl is there; the "x" in it is no real table.
    void PutData(const std::string& folder) const { home.Write(folder + "/Classic.tbl", "x"); }
    void Register(const std::string& folder) const { ASSERT_TRUE(WriteInstallDir(folder)); }
    // The order matters: package is tried before prefix. The old folder is no candidate and can
    // only be found through the stored value.
    InstallRegistry Find() const { return FindInstallation({Folder("package"), Folder("prefix")}); }

    TestSupport::TempDir home;
};

TEST_F(InstallationTest, TheRegisteredFolderWinsAndAMissingOneIsLookedForAndWritten) {
    struct Case {
        const char* what;
        const char* registered;  // nullptr: no key; "": a key without the value
        bool registeredHasData;
        const char* withData;  // the candidate that holds data; nullptr: none
        bool keyExists;
        const char* found;  // the installation folder then, and the value stored
    };
    // The stored value gives way only when its folder has no data and a candidate has some. With
    // data in both old and package, old stays; with none anywhere, old stays too, and the value is
    // not cleared.
    const Case cases[] = {
        {"no key, the data beside the program", nullptr, false, "package", true, "package"},
        {"no key, the data in a data folder", nullptr, false, "prefix", true, "prefix"},
        {"a key without the value", "", false, "prefix", true, "prefix"},
        {"a registered folder with data", "old", true, "package", true, "old"},
        {"a registered folder without data", "old", false, "prefix", true, "prefix"},
        {"a registered folder without data, none anywhere", "old", false, nullptr, true, "old"},
        {"no key and no data anywhere", nullptr, false, nullptr, false, nullptr},
        {"a key without the value and no data", "", false, nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the value stored by the case before, so that a nullptr case really starts
        // without a key.
        fs::remove_all(home.Path() / "config/Quenvale");
        for (const char* folder : {"package", "prefix", "old"})
            fs::remove(home.Path() / folder / "Classic.tbl");
        if (c.registered && *c.registered) {
            Register(Folder(c.registered));
            if (c.registeredHasData) PutData(c.registered);
        } else if (c.registered) {
            // Some other setting makes the key exist while the folder's value is absent, which the
            // search has to tell apart from no key at all.
            fs::create_directories(home.Path() / "config/Quenvale");
            home.Write("config/Quenvale/Tessarix.conf", "[General]\nOther=1\n");
        }
        if (c.withData) PutData(c.withData);

        const InstallRegistry registry = Find();
        EXPECT_EQ(registry.keyExists, c.keyExists);
        if (c.found) {
            EXPECT_EQ(registry.installDir, Folder(c.found));
            // Read again from the settings, to show that the search wrote the folder and did not
            // merely return it.
            EXPECT_EQ(ReadInstallRegistry().installDir, Folder(c.found)) << "stored";
        } else {
            EXPECT_FALSE(registry.installDir.has_value());
            EXPECT_EQ(ReadInstallRegistry().keyExists, c.keyExists) << "nothing stored";
        }
        EXPECT_FALSE(registry.configDir || registry.playerDir || registry.cacheDir)
            << "an installation for one user keeps the player's files beside its data";
    }
}

TEST_F(InstallationTest, AnInstallationForEveryUserKeepsThePlayersFilesInTheXdgFolders) {
    PutData("package");
    // The marker file is empty: its presence is enough to switch to the XDG folders, which stay
    // unset in the cases above, where there is no marker.
    home.Write(std::string("package/") + kSystemWideMarker, "");
    // The player's files of an installation for one user that was removed: the word list and the
    // settings in the folder the value named, another copy of the settings and the window's place
    // beside them in the data folder, and a word list already in the new place.
    Register(Folder("old"));
    // Settings lie in two places with different languages, so the result shows which copy was
    // taken: russian from the registered folder, english from the data folder.
    home.Write("old/settings.ini", "Language=russian\n");
    home.Write("old/russian.cus", "ДОМ\n");
    fs::create_directories(home.Path() / "data/Quenvale/Tessarix");
    home.Write("data/Quenvale/Tessarix/window.ini", "Geometry=x\n");
    home.Write("data/Quenvale/Tessarix/settings.ini", "Language=english\n");
    home.Write("data/Quenvale/Tessarix/english.cus", "NEWER\n");
    home.Write("old/english.cus", "OLDER\n");

    const InstallRegistry registry = Find();
    // The registered old folder has no Classic.tbl, so the search goes on to package, yet old is
    // still where the player's files are fetched from.
    EXPECT_EQ(registry.installDir, Folder("package"));
    EXPECT_EQ(registry.configDir, Folder("config") + "/Quenvale/Tessarix/");
    EXPECT_EQ(registry.playerDir, Folder("data") + "/Quenvale/Tessarix/");
    EXPECT_EQ(registry.cacheDir, Folder("cache") + "/Quenvale/Tessarix/");
    EXPECT_TRUE(fs::is_directory(*registry.cacheDir));

    // The files part by kind: settings.ini and window.ini go to the config folder, the .cus word
    // lists to the data folder. For the settings the registered folder comes before the data
    // folder.
    EXPECT_EQ(home.Read("config/Quenvale/Tessarix/settings.ini"), "Language=russian\n");
    EXPECT_EQ(home.Read("config/Quenvale/Tessarix/window.ini"), "Geometry=x\n");
    EXPECT_EQ(home.Read("data/Quenvale/Tessarix/russian.cus"), "ДОМ\n");
    // Both places had an english.cus, and the one already in the new place wins.
    EXPECT_EQ(home.Read("data/Quenvale/Tessarix/english.cus"), "NEWER\n") << "never replaced";
    EXPECT_EQ(home.Read("old/english.cus"), "OLDER\n") << "what was not moved stays";
    EXPECT_FALSE(fs::exists(home.Path() / "old/settings.ini"));
    EXPECT_TRUE(fs::exists(home.Path() / "data/Quenvale/Tessarix/settings.ini"))
        << "a second copy is not moved over the first";

    // Once moved, the files stay where they are at the next start.
    home.Write("config/Quenvale/Tessarix/settings.ini", "Language=english\n");
    EXPECT_EQ(Find().configDir, registry.configDir);
    EXPECT_EQ(home.Read("config/Quenvale/Tessarix/settings.ini"), "Language=english\n");
}

TEST_F(InstallationTest, TheCandidatesAreBesideTheProgramThenTheDataFolders) {
    ::setenv("XDG_DATA_DIRS", (Folder("prefix") + ":" + Folder("package")).c_str(), 1);
    // The variable is removed straight after this call, before any check can end the test and
    // leave it set.
    const std::vector<std::string> candidates = DataFolderCandidates();
    ::unsetenv("XDG_DATA_DIRS");
    // One folder beside the program, one from XDG_DATA_HOME and two from XDG_DATA_DIRS.
    ASSERT_EQ(candidates.size(), 4u);
    // On Linux this link leads to the running program, here the test itself, so the first
    // candidate is worked out from the test's own folder.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(candidates[0], (program.parent_path() / TESSARIX_DATA_FROM_PROGRAM).string());
    const std::string inShare = std::string("/") + TESSARIX_DATA_IN_SHARE;
    EXPECT_EQ(candidates[1], Folder("data") + inShare);
    // The list is kept in the order it was written: prefix comes first here, the reverse of the
    // order in Find.
    EXPECT_EQ(candidates[2], Folder("prefix") + inShare);
    EXPECT_EQ(candidates[3], Folder("package") + inShare);
}

}  // namespace
}  // namespace Tessarix::Platform
