// The installation of this build into a temporary prefix: it lists every file it writes, its
// uninstall command removes exactly those (keeping or removing the player's own files, and the
// registration of the folder), and its AppStream entry passes the validator offline.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "share/Quenvale/Tessarix";

using TestSupport::RunCommand;

std::string Quoted(const fs::path& path) {
    return TestSupport::Quoted(path.string());
}

// Every regular file under `root`, relative to it.
std::set<std::string> FilesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).string());
    }
    return files;
}

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The uninstall command looks for the game's registration here.
        ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
        Install();
    }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }

    void Install() {
        std::string output;
        ASSERT_EQ(RunCommand(std::string("'") + TESSARIX_CMAKE + "' --install '" +
                                 TESSARIX_BUILD_DIR + "' --prefix " + Quoted(prefix.Path()),
                             &output),
                  0)
            << output;
    }
    int Uninstall(const std::string& option, std::string* output = nullptr) {
        return RunCommand(
            Quoted(prefix.Path() / "bin/tessarix-uninstall") + " " + option + " </dev/null",
            output);
    }
    std::set<std::string> Listed() const {
        std::ifstream in(prefix.Path() / kFolder / "installed-files");
        std::set<std::string> listed;
        for (std::string line; std::getline(in, line);)
            listed.insert(line);
        return listed;
    }
    fs::path Folder() const { return prefix.Path() / kFolder; }
    // The player's files, as the game writes them, and the registration of the folder.
    void Play() {
        std::ofstream(Folder() / "settings.ini") << "InterfaceLanguage=english\n";
        std::ofstream(Folder() / "english.cus") << "QOPH\n";
        std::ofstream(Folder() / "russian.cus") << "\xDF\xCA\n";
        fs::create_directories(config.Path() / "Quenvale");
        std::ofstream(config.Path() / "Quenvale/Tessarix.conf")
            << "[General]\nInstallDir=" << Folder().string() << "/\n";
    }

    TestSupport::TempDir prefix;
    TestSupport::TempDir config;
};

TEST_F(InstallTest, TheListNamesEveryFileInstalledAndTheReadmeNamesThem) {
    EXPECT_EQ(Listed(), FilesUnder(prefix.Path()));
    for (const char* file :
         {"bin/tessarix", "bin/tessarix-run", "bin/tessarix-analyze", "bin/tessarix-uninstall",
          "share/applications/tessarix.desktop", "share/icons/hicolor/scalable/apps/tessarix.svg",
          "share/metainfo/com.quenvale.tessarix.metainfo.xml",
          "share/Quenvale/Tessarix/Classic.tbl", "share/Quenvale/Tessarix/english.dic",
          "share/Quenvale/Tessarix/english.dic.copyright", "share/Quenvale/Tessarix/english.leaves",
          "share/Quenvale/Tessarix/english.offensive", "share/Quenvale/Tessarix/russian.offensive",
          "share/Quenvale/Tessarix/offensive.copyright",
          "share/Quenvale/Tessarix/tessarixEngl.htm"}) {
        EXPECT_EQ(Listed().count(file), 1u) << file;
    }
    // The README's table of files names every program and every file outside the game's
    // folder (that folder's own files it describes as a whole).
    std::ifstream in(std::string(TESSARIX_SOURCE_DIR) + "/README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    for (const std::string& file : Listed()) {
        if (file.starts_with(kFolder)) continue;
        EXPECT_NE(readme.str().find(fs::path(file).filename().string()), std::string::npos)
            << file << " is not in the README";
    }
}

TEST_F(InstallTest, UninstallKeepsThePlayersFilesUntilAskedToRemoveThem) {
    Play();
    std::string output;
    ASSERT_EQ(Uninstall("--keep-my-files", &output), 0) << output;
    const std::set<std::string> kept = {std::string(kFolder) + "/english.cus",
                                        std::string(kFolder) + "/russian.cus",
                                        std::string(kFolder) + "/settings.ini"};
    EXPECT_EQ(FilesUnder(prefix.Path()), kept);
    EXPECT_FALSE(fs::exists(config.Path() / "Quenvale/Tessarix.conf")) << "registration left";

    // Installed again, the game finds the player's files as they were.
    Install();
    EXPECT_EQ(prefix.Read(std::string(kFolder) + "/english.cus"), "QOPH\n");
    // Without a terminal to ask in, the files are kept.
    ASSERT_EQ(Uninstall("", &output), 0) << output;
    EXPECT_EQ(FilesUnder(prefix.Path()), kept);

    Install();
    ASSERT_EQ(Uninstall("--remove-my-files", &output), 0) << output;
    EXPECT_TRUE(FilesUnder(prefix.Path()).empty());
    EXPECT_FALSE(fs::exists(prefix.Path() / "share/Quenvale"));
}

TEST_F(InstallTest, UninstallLeavesOtherFilesAndRegistrationsAlone) {
    // A file beside the game's that another program installed, and a registration that points
    // at another installation of the game.
    std::ofstream(prefix.Path() / "bin/other-program") << "#!/bin/sh\n";
    std::ofstream(prefix.Path() / "share/applications/other.desktop") << "[Desktop Entry]\n";
    fs::create_directories(config.Path() / "Quenvale");
    std::ofstream(config.Path() / "Quenvale/Tessarix.conf")
        << "[General]\nInstallDir=/opt/elsewhere/share/Quenvale/Tessarix/\n";
    std::string output;
    ASSERT_EQ(Uninstall("--remove-my-files", &output), 0) << output;
    EXPECT_EQ(FilesUnder(prefix.Path()),
              (std::set<std::string>{"bin/other-program", "share/applications/other.desktop"}));
    EXPECT_TRUE(fs::exists(config.Path() / "Quenvale/Tessarix.conf"));
}

// An entry of the list that leads out of the prefix, by "..", or through a folder that is a link
// to a folder outside: refused before anything is removed.
TEST_F(InstallTest, UninstallRefusesAListThatReachesOutsideThePrefix) {
    const fs::path outside = config.Path() / "outside";
    std::ofstream(outside) << "keep me\n";
    fs::create_directory_symlink(config.Path(), prefix.Path() / "share/linked");
    for (const std::string& entry : {"../" + outside.lexically_relative(prefix.Path()).string(),
                                     std::string(".."), std::string("share/linked/outside")}) {
        std::ofstream(Folder() / "installed-files", std::ios::app) << entry << "\n";
        std::string output;
        EXPECT_NE(Uninstall("--remove-my-files", &output), 0) << entry << output;
        EXPECT_TRUE(fs::exists(outside)) << entry;
        EXPECT_TRUE(fs::exists(prefix.Path() / "bin/tessarix")) << "nothing is removed then";
        Install();  // a fresh list
    }
}

// A file that will not go stops nothing halfway: the rest is removed, the list stays for a
// second run, which finishes once the file can go.
TEST_F(InstallTest, UninstallKeepsItsListUntilEveryFileWent) {
    // A folder where the list names a file: rm cannot remove it.
    fs::create_directories(prefix.Path() / "share/stuck/inside");
    std::ofstream(Folder() / "installed-files", std::ios::app) << "share/stuck\n";
    std::string output;
    EXPECT_NE(Uninstall("--keep-my-files", &output), 0) << output;
    EXPECT_TRUE(fs::exists(Folder() / "installed-files"));
    EXPECT_FALSE(fs::exists(prefix.Path() / "bin/tessarix")) << "the rest is removed";
    fs::remove_all(prefix.Path() / "share/stuck");
    EXPECT_EQ(Uninstall("--keep-my-files", &output), 0) << output;
    EXPECT_FALSE(fs::exists(Folder() / "installed-files"));
}

TEST_F(InstallTest, TheAppStreamEntryAndTheDesktopEntryAreValid) {
    std::string output;
    EXPECT_EQ(
        RunCommand("appstreamcli validate --no-net " +
                       Quoted(prefix.Path() / "share/metainfo/com.quenvale.tessarix.metainfo.xml"),
                   &output),
        0)
        << output;
    // It launches the installed desktop entry.
    std::ifstream in(prefix.Path() / "share/metainfo/com.quenvale.tessarix.metainfo.xml");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<launchable type=\"desktop-id\">tessarix.desktop</launchable>"),
              std::string::npos);
    const fs::path entry = prefix.Path() / "share/applications/tessarix.desktop";
    EXPECT_EQ(RunCommand("desktop-file-validate " + Quoted(entry), &output), 0) << output;
    EXPECT_EQ(output, "") << "no hint either";
    // Its screenshots are the pictures in docs/, by name.
    int screenshots = 0;
    for (std::size_t at = text.str().find("<image>"); at != std::string::npos;
         at = text.str().find("<image>", at + 1)) {
        const std::size_t end = text.str().find("</image>", at);
        const std::string url = text.str().substr(at + 7, end - at - 7);
        const std::string name = url.substr(url.rfind('/') + 1);
        EXPECT_TRUE(fs::exists(fs::path(TESSARIX_SOURCE_DIR) / "docs" / name)) << url;
        ++screenshots;
    }
    EXPECT_EQ(screenshots, 2);
}

}  // namespace
