// settings.ini as a hostile or unlucky machine leaves it: a FIFO or a device in its place, a
// symbolic link, and saves asked for again and again at exit.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "settings/Settings.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

namespace fs = std::filesystem;

class SettingsFileSafetyTest : public ::testing::Test {
protected:
    InstallRegistry Registry() const { return {true, dir.Path().string()}; }
    TestSupport::TempDir dir;
};

TEST_F(SettingsFileSafetyTest, AFifoOrADeviceInPlaceOfTheFileNeverHoldsUpTheStart) {
    ASSERT_EQ(::mkfifo(dir.File("settings.ini").c_str(), 0600), 0);
    for (const bool device : {false, true}) {
        if (device) {
            fs::remove(dir.Path() / "settings.ini");
            fs::create_symlink("/dev/zero", dir.Path() / "settings.ini");
        }
        auto loading =
            std::async(std::launch::async, [this] { return Settings(Registry()).Active(); });
        if (loading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let a reader stuck on the FIFO go before failing.
            ::close(::open(dir.File("settings.ini").c_str(), O_WRONLY | O_NONBLOCK));
            FAIL() << "the start waits for the file";
        }
        EXPECT_EQ(loading.get(), GameSettings{}) << "the defaults";
    }
}

TEST_F(SettingsFileSafetyTest, WhatWasWrittenAlreadyIsNotWrittenAgain) {
    Settings settings(Registry());
    settings.SaveSettings();
    const std::string saved = dir.Read("settings.ini");
    ASSERT_NE(saved.find("FirstPlayer=human\n"), std::string::npos);
    // Exit, the window's end and the object's end each save: the file is written once.
    dir.Write("settings.ini", "; edited meanwhile\n" + saved);
    settings.SaveSettings();
    settings.SaveSettings();
    EXPECT_EQ(dir.Read("settings.ini"), "; edited meanwhile\n" + saved);

    GameSettings pending = settings.Pending();
    pending.firstPlayerName = "Vera";
    settings.SetPending(pending);
    settings.ApplyPendingSettings();
    settings.SaveSettings();
    EXPECT_NE(dir.Read("settings.ini").find("FirstPlayerName=Vera\n"), std::string::npos);
}

// The choices the player confirmed (the sheet's Play, a new interface language, My dictionary's
// OK) are written at once, pending as they still are, so that a killed program keeps them; the
// program's end then finds the file as it would write it and leaves it alone, also in a later
// run that read it.
TEST_F(SettingsFileSafetyTest, ConfirmedChoicesAreWrittenAtOnceAndNotAgainAtTheEnd) {
    {
        Settings settings(Registry());
        GameSettings pending = settings.Pending();
        pending.firstPlayerName = "Ann";
        pending.level = Level::Expert;
        settings.SetPending(pending);
        settings.SetInterfaceLanguage(LanguageKind::Russian);
        EXPECT_FALSE(settings.SaveChosenSettings());
        const std::string chosen = dir.Read("settings.ini");
        EXPECT_NE(chosen.find("FirstPlayerName=Ann\n"), std::string::npos) << chosen;
        EXPECT_NE(chosen.find("Difficult=4\n"), std::string::npos) << chosen;
        EXPECT_NE(chosen.find("InterfaceLanguage=russian\n"), std::string::npos) << chosen;
        // The game applies them; the end finds nothing new to write.
        settings.ApplyPendingSettings();
        dir.Write("settings.ini", chosen + "; marked\n");
        settings.SaveSettings();
        EXPECT_EQ(dir.Read("settings.ini"), chosen + "; marked\n");
        dir.Write("settings.ini", chosen);
    }
    const std::string whole = dir.Read("settings.ini");
    const fs::file_time_type written = fs::last_write_time(dir.Path() / "settings.ini");
    {
        Settings settings(Registry());
        EXPECT_EQ(settings.FirstPlayerName(), "Ann");
        fs::last_write_time(dir.Path() / "settings.ini", written - std::chrono::hours(1));
        EXPECT_FALSE(settings.SaveSettings());
    }
    EXPECT_EQ(fs::last_write_time(dir.Path() / "settings.ini"), written - std::chrono::hours(1));
    EXPECT_EQ(dir.Read("settings.ini"), whole);
}

TEST_F(SettingsFileSafetyTest, ASettingsFileThatIsALinkStaysALink) {
    fs::create_directory(dir.Path() / "dotfiles");
    dir.Write("dotfiles/vellora.ini", "FirstPlayerName=Ann\n");
    fs::create_symlink("dotfiles/vellora.ini", dir.Path() / "settings.ini");
    {
        Settings settings(Registry());
        settings.SaveSettings();
    }
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "settings.ini"));
    EXPECT_NE(dir.Read("dotfiles/vellora.ini").find("SecondPlayer=computer\n"), std::string::npos);
}

}  // namespace
}  // namespace Tessarix
