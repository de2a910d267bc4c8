#pragma once
// A user's installation in temporary folders (the registry key, the installation folder with a
// board table and settings.ini), the pictures, a game controller that only records, and boxes
// and help that answer by themselves.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Board.h"
#include "dialogs/GameControl.h"
#include "gui/Application.h"
#include "gui/HelpLauncher.h"
#include "gui/ResourceBitmap.h"
#include "platform/Registry.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/TempDir.h"

namespace TestSupport {

// The menu item of a command among the actions of a menu and its submenus; null when none.
inline QAction* FindAction(const QList<QAction*>& actions, int command) {
    // An item with a submenu is searched into but is not itself compared. Missing data reads as 0,
    // so asking for command 0 would return the first plain item without data, such as a separator.
    for (QAction* action : actions) {
        if (action->menu()) {
            if (QAction* found = FindAction(action->menu()->actions(), command)) return found;
        } else if (action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

class FakeGameControl : public Tessarix::GameControl {
public:
    bool IsRunning() const override { return running; }
    void StartGame() override {
        calls.push_back("StartGame");
        running = true;
    }
    void StopGame() override {
        calls.push_back("StopGame");
        running = false;
    }
    void MoveReady() override { calls.push_back("MoveReady"); }
    void ResultsClosed() override { calls.push_back("ResultsClosed"); }
    bool IsAwaitingMove() const override { return awaitingMove; }
    Tessarix::Board& GameBoard() override { return board; }
    void BindScreen(Tessarix::ScreenLink* screen) override { boundScreen = screen; }
    // Counted apart from calls, so a test can compare calls exactly although the start asks for
    // the last game.
    void ResumeLastGame() override { ++resumeAsked; }
    void UserWordsChanged() override { calls.push_back("UserWordsChanged"); }
    Tessarix::TakeBackCheck CanTakeBack() const override { return takeBack; }
    bool TakeBack() override {
        // Recorded even when refused; the answer is true only while takeBack is Allowed.
        calls.push_back("TakeBack");
        return takeBack == Tessarix::TakeBackCheck::Allowed;
    }

    bool running = false;
    bool awaitingMove = true;
    Tessarix::Board board;
    Tessarix::ScreenLink* boundScreen = nullptr;
    std::vector<std::string> calls;
    int resumeAsked = 0;
    Tessarix::TakeBackCheck takeBack = Tessarix::TakeBackCheck::NoGame;
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Applies only to QSettings objects made after it, so it comes before the test touches the
        // registry.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(config.Path().string()));
        Tessarix::Settings::SetRegistryReader(Tessarix::Platform::ReadInstallRegistry);
        GuiPrimitives::SetUrlOpener([this](const QUrl& url) {
            openedHelp.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The text table lives for the process; the next test starts in English again.
        try {
            // An Exception here is swallowed so that the resets below still run.
            Tessarix::TextTable::Instance().SetLanguage("english");
        } catch (const Exception&) {
        }
        Tessarix::Settings::DestroyInstance();
        FakeMessageBoxes::Uninstall();
        // The opener captured this fixture, which is about to be destroyed.
        GuiPrimitives::SetUrlOpener(nullptr);
        GuiPrimitives::ResourceBitmap::SetPictureFolder(":/pictures/");
    }

    // Registers the installation folder, with a board table unless told otherwise.
    void Install(const std::string& interfaceLanguage = "english", bool withTables = true) {
        ASSERT_TRUE(Tessarix::Platform::WriteInstallDir(install.Path().string()));
        if (withTables) {
            // Overwriting lets one test call Install again, as the signal test does in each round.
            std::filesystem::copy_file(std::string(TESSARIX_SOURCE_DIR) + "/data/Classic.tbl",
                                       install.Path() / "Classic.tbl",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        install.Write("settings.ini",
                      "FirstPlayer=human\nFirstPlayerName=1.human\nSecondPlayer=computer\n"
                      "SecondPlayerName=2.computer\nLanguage=english\nInterfaceLanguage=" +
                          interfaceLanguage +
                          "\nAmountLettersInPool=1\nTable=\nDifficult=2\n"
                          "AmountLettersInHand=7\nUseCustomDictionary=1\n"
                          "AvoidOffensiveWords=1\n");
    }
    // The name lies in this test's own folder: two claims within a test compete, those of
    // different tests do not.
    QString InstanceKey() const { return QString::fromStdString(config.File("instance")); }

    TempDir config;
    TempDir install;
    FakeMessageBoxes& boxes = FakeMessageBoxes::Install();
    FakeGameControl game;
    std::vector<QUrl> openedHelp;
};

}  // namespace TestSupport
