// The Debian package as a player's machine gets it: built by scripts/package (lintian finding
// nothing to warn about; or the .deb that TESSARIX_DEB names), installed with apt, the game started
// and a computer game played with the installed programs and data, then removed with apt: nothing
// of the package stays behind.
//
// It changes the machine, so it runs only where it can put it back as it was: as root, with no
// package of the game installed already, and when installing the package needs no other package
// (what the build installed already is all it depends on). Otherwise it is skipped, saying why.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::Quoted;
using TestSupport::RunCommand;

constexpr const char* kApt = "DEBIAN_FRONTEND=noninteractive apt-get -q -y";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The installed packages with their versions.
std::set<std::string> InstalledPackages() {
    std::string output;
    RunCommand("dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Version}\\n'", &output);
    const std::vector<std::string> lines = Lines(output);
    return {lines.begin(), lines.end()};
}

class PackageTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Whatever failed on the way, the machine is left without the package.
        if (installed_) RunCommand(std::string(kApt) + " remove tessarix");
    }

    // The package named by TESSARIX_DEB (one scripts/package built already), else the one
    // scripts/package builds into the build folder now.
    fs::path BuildPackage() {
        if (const char* given = std::getenv("TESSARIX_DEB"); given && *given) return given;
        const fs::path out = fs::path(TESSARIX_BUILD_DIR) / "package";
        std::string output;
        const int status =
            RunCommand("TESSARIX_PACKAGE_DIR=" + Quoted(out.string()) + " " +
                           Quoted(std::string(TESSARIX_SOURCE_DIR) + "/scripts/package"),
                       &output);
        EXPECT_EQ(status, 0) << output;
        for (const auto& entry : fs::directory_iterator(out)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("tessarix_") && name.ends_with(".deb")) return entry.path();
        }
        ADD_FAILURE() << "no .deb in " << out << "\n" << output;
        return {};
    }

    bool installed_ = false;
};

TEST_F(PackageTest, InstallsPlaysAndRemovesWithoutATrace) {
    if (::geteuid() != 0) GTEST_SKIP() << "installing a package needs root";
    std::string output;
    if (RunCommand("dpkg-query -W -f '${db:Status-Abbrev}' tessarix", &output) == 0 &&
        output.starts_with("i")) {
        GTEST_SKIP() << "a package of the game is installed on this machine already";
    }
    const fs::path deb = BuildPackage();
    ASSERT_FALSE(deb.empty());

    // Nothing else may come with it: the removal would leave it behind.
    ASSERT_EQ(
        RunCommand(std::string(kApt) + " install --simulate " + Quoted(deb.string()), &output), 0)
        << output;
    for (const std::string& line : Lines(output)) {
        if (line.starts_with("Inst ") && !line.starts_with("Inst tessarix ")) {
            GTEST_SKIP() << "installing the package would also install: " << line;
        }
    }

    const std::set<std::string> before = InstalledPackages();
    installed_ = true;
    ASSERT_EQ(RunCommand(std::string(kApt) + " install " + Quoted(deb.string()), &output), 0)
        << output;
    ASSERT_EQ(RunCommand("dpkg-query -L tessarix", &output), 0) << output;
    const std::vector<std::string> files = Lines(output);
    for (const char* file :
         {"/usr/games/tessarix", "/usr/games/tessarix-run", "/usr/games/tessarix-play",
          "/usr/games/tessarix-analyze", "/usr/games/tessarix-replay",
          "/usr/share/games/tessarix/Classic.tbl", "/usr/share/games/tessarix/english.dic",
          "/usr/share/games/tessarix/tessarixRus.htm", "/usr/share/applications/tessarix.desktop",
          "/usr/share/metainfo/com.quenvale.tessarix.metainfo.xml",
          "/usr/share/icons/hicolor/scalable/apps/tessarix.svg",
          "/usr/share/icons/hicolor/48x48/apps/tessarix.png", "/usr/share/man/man6/tessarix.6.gz",
          "/usr/share/man/man6/tessarix-run.6.gz", "/usr/share/doc/tessarix/copyright"}) {
        EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    EXPECT_EQ(RunCommand("desktop-file-validate /usr/share/applications/tessarix.desktop", &output),
              0)
        << output;

    // A player with a home of their own and no install step: the game finds its data, keeps
    // the player's files in the home's XDG folders, starts a game and ends at the first turn.
    TestSupport::TempDir home;
    for (const char* folder : {"config", "data", "cache", "runtime"})
        fs::create_directories(home.Path() / folder);
    fs::permissions(home.Path() / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    const std::string player =
        "HOME=" + Quoted(home.Path().string()) + " XDG_CONFIG_HOME=" + Quoted(home.File("config")) +
        " XDG_DATA_HOME=" + Quoted(home.File("data")) +
        " XDG_CACHE_HOME=" + Quoted(home.File("cache")) +
        " XDG_RUNTIME_DIR=" + Quoted(home.File("runtime")) + " QT_QPA_PLATFORM=offscreen ";
    ASSERT_EQ(
        RunCommand(player + "TESSARIX_STARTUP_PROBE=1 timeout 120 /usr/games/tessarix", &output), 0)
        << output;
    EXPECT_NE(output.find("tessarix-probe human-turn"), std::string::npos) << output;
    EXPECT_NE(home.Read("config/Quenvale/Tessarix.conf").find("/usr/share/games/tessarix"),
              std::string::npos)
        << "the folder found is kept";
    EXPECT_TRUE(fs::exists(home.Path() / "config/Quenvale/Tessarix/settings.ini"));

    ASSERT_EQ(
        RunCommand(player + "timeout 300 /usr/games/tessarix-play --folder "
                            "/usr/share/games/tessarix --table Classic.tbl --language english "
                            "--seats computer:1,computer:2 --seed 7",
                   &output),
        0)
        << output;
    EXPECT_NE(output.find("wins "), std::string::npos) << output;

    ASSERT_EQ(RunCommand(std::string(kApt) + " remove tessarix", &output), 0) << output;
    installed_ = false;
    for (const std::string& file : files) {
        // Folders the package shares with others (/usr/games, /usr/share/man) stay.
        if (fs::is_directory(file)) {
            EXPECT_FALSE(file.find("tessarix") != std::string::npos) << file << " is left";
            continue;
        }
        EXPECT_FALSE(fs::exists(file)) << file << " is left";
    }
    EXPECT_FALSE(fs::exists("/usr/share/games/tessarix"));
    EXPECT_EQ(InstalledPackages(), before) << "the machine's packages are as they were";
}

}  // namespace
