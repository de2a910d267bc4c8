// The real program quit in the middle of a game and started again: the game comes back where it
// stopped, and a record that cannot be restored is set aside with a message while the program
// goes on. Everything through ProgramMain on a fresh installation, as in the first session; the
// program's objects live for the process, so each test needs a process of its own (as ctest
// runs them).

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "PlayedPosition.h"
#include "ProgramSession.h"
#include "StylusPlayer.h"
#include "game/Game.h"
#include "game/RecordRestore.h"
#include "screen/StaBar.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"
#include "shell/CommandIds.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

namespace fs = std::filesystem;
using TestSupport::ExpectSame;
using TestSupport::Now;
using TestSupport::StylusPlayer;

class ResumeSessionTest : public ::testing::TestWithParam<QSize> {
protected:
    // Played in the handheld layout and in the desktop one.
    ResumeSessionTest() { TestSupport::SetSessionWindowSize(GetParam()); }
    ~ResumeSessionTest() override { TestSupport::SetSessionWindowSize({}); }

    void SetUp() override {
        ASSERT_EQ(TestSupport::RunProgram({"tessarix", "--register-install-dir", install.string()}),
                  0);
    }

    // Runs the program with `session` inside its message loop, then Ctrl+Q.
    static void Run(const TestSupport::Session& session) {
        bool ran = false;
        EXPECT_EQ(TestSupport::RunSession(session, ran), 0);
        EXPECT_TRUE(ran);
    }

    TestSupport::FreshInstall fresh;
    const fs::path& install = fresh.Folder();
};

TEST_P(ResumeSessionTest, AGameQuitMidwayComesBackAtTheNextStart) {
    TestSupport::PlayedPosition before;
    Run([&](UserInterface& ui, StylusPlayer& player) {
        ASSERT_TRUE(player.ChooseMenuItem(Command::NewGame));
        ASSERT_TRUE(ui.SettingsSheet().IsOpen());
        QTest::mouseClick(ui.SettingsSheet().PlayButton(0), Qt::LeftButton);
        ASSERT_FALSE(ui.SettingsSheet().IsOpen());
        // The player passes twice while the computer lays its words.
        for (int turn = 0; turn < 2; ++turn) {
            ASSERT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
            StylusPlayer::Tap(ui.Screen().DoneButton().GetHandle(), QPoint(30, 30));
        }
        ASSERT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
        before = Now(ui);
    });
    ASSERT_TRUE(fs::exists(install / kRecordFileName));
    EXPECT_GT(before.board.Rows(), 0u);

    Run([&](UserInterface& ui, StylusPlayer& player) {
        ASSERT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
        ExpectSame(Now(ui), before);
        EXPECT_TRUE(player.Boxes().empty());
        // And it plays on: the player passes, the computer plays, the player's turn again.
        StylusPlayer::Tap(ui.Screen().DoneButton().GetHandle(), QPoint(30, 30));
        EXPECT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
    });
}

TEST_P(ResumeSessionTest, ARecordThatCannotBeRestoredIsSetAsideAndTheProgramGoesOn) {
    std::ofstream(install / kRecordFileName) << "Tessarix game record 1\nlanguage klingon\n";
    Run([&](UserInterface& ui, StylusPlayer& player) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !player.Boxes().empty(); }, 10000));
        const TextTable texts("english");
        EXPECT_TRUE(player.Boxes().front().contains(
            QString::fromStdString(texts.GetText(Text::GameNotRestored))))
            << player.Boxes().front().toStdString();
        // A new game is there to be played.
        ASSERT_TRUE(player.ChooseMenuItem(Command::NewGame));
        ASSERT_TRUE(ui.SettingsSheet().IsOpen());
        QTest::mouseClick(ui.SettingsSheet().PlayButton(0), Qt::LeftButton);
        ASSERT_FALSE(ui.SettingsSheet().IsOpen());
        EXPECT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
    });
    EXPECT_TRUE(fs::exists(install / (std::string(kRecordFileName) + ".bad")));
    // The new game's own record took the old one's place.
    EXPECT_TRUE(fs::exists(install / kRecordFileName));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResumeSessionTest,
                         ::testing::ValuesIn(TestSupport::SessionWindowSizes()),
                         TestSupport::SizeName);

}  // namespace
}  // namespace Tessarix
