// Take back in the real program: the player lays a move, the computer replies, and Ctrl+Z (or
// the Game menu's item) brings back the board, the rack and the scores of the start of the
// player's turn; the record file and the scoresheet say so. Everything through ProgramMain on a
// fresh installation, in a process of its own (as ctest runs it).

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "PlayedPosition.h"
#include "ProgramSession.h"
#include "StylusPlayer.h"
#include "game/Game.h"
#include "game/RecordFile.h"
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

// A rack tile dragged onto the first empty square.
void LayOneTile(UserInterface& ui) {
    GameScreen& screen = ui.Screen();
    const BoardGrid grid = Game::Instance().GameBoard().Snapshot();
    const int cell = screen.BoardView().CellSize();
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            if (!grid.IsEmpty(row, column)) continue;
            StylusPlayer::Drag(screen.Rack().GetHandle(), screen.Rack().SlotRect(0).center(),
                               screen.BoardView().GetHandle(),
                               QPoint(static_cast<int>(column) * cell + cell / 2,
                                      static_cast<int>(row) * cell + cell / 2));
            return;
        }
    }
}

// Played in the handheld layout and in the desktop one.
class TakeBackSessionTest : public ::testing::TestWithParam<QSize> {
protected:
    TakeBackSessionTest() { TestSupport::SetSessionWindowSize(GetParam()); }
    ~TakeBackSessionTest() override { TestSupport::SetSessionWindowSize({}); }
};

TEST_P(TakeBackSessionTest, CtrlZAndTheMenuItemTakeBackTheMoveAndTheReply) {
    TestSupport::FreshInstall fresh;
    const fs::path& install = fresh.Folder();
    ASSERT_EQ(TestSupport::RunProgram({"tessarix", "--register-install-dir", install.string()}), 0);
    const auto session = [&](UserInterface& ui, StylusPlayer& player) {
        ASSERT_TRUE(player.ChooseMenuItem(Command::NewGame));
        QTest::mouseClick(ui.SettingsSheet().PlayButton(0), Qt::LeftButton);
        ASSERT_FALSE(ui.SettingsSheet().IsOpen());
        Dictionary dictionary;
        dictionary.Load((install / "english.dic").string());
        const std::string record = (install / kRecordFileName).string();
        const TextTable texts("english");

        ASSERT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
        const TestSupport::PlayedPosition start = Now(ui);
        // Nothing of the player's to take back yet: a box says so, and the turn waits on.
        ASSERT_TRUE(player.ChooseMenuItem(Command::TakeBack));
        ASSERT_EQ(player.Boxes().size(), 1u);
        EXPECT_TRUE(player.Boxes().back().contains(
            QString::fromStdString(texts.GetText(Text::TakeBackNoTurnYet))))
            << player.Boxes().back().toStdString();
        ExpectSame(Now(ui), start);

        // Twice: once with Ctrl+Z, once with the menu item; a tile laid of the new turn goes
        // back to the rack as well.
        for (const bool byKeys : {true, false}) {
            SCOPED_TRACE(byKeys ? "Ctrl+Z" : "menu");
            const TestSupport::Turn played = player.PlayTurn(LetterSet::English(), dictionary, 7);
            ASSERT_NE(played.kind, TestSupport::Turn::Kind::Failed) << played.failure;
            ASSERT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
            ASSERT_EQ(ReadRecordFile(record).turns.size(), 2u);
            GameScreen& screen = ui.Screen();
            if (byKeys) {
                LayOneTile(ui);
            } else {
                StylusPlayer::Tap(screen.ExchangeButton().GetHandle(), QPoint(25, 30));
                StylusPlayer::Drag(screen.Rack().GetHandle(), screen.Rack().SlotRect(0).center(),
                                   screen.ExchangePanel().GetHandle(),
                                   screen.ExchangePanel().SlotRect(0).center());
                ASSERT_EQ(screen.ExchangePanel().Count(), 1);
            }
            ASSERT_EQ(screen.Rack().Count(), 6);
            if (byKeys) {
                player.Key(Qt::Key_Z, {}, Qt::ControlModifier);
            } else {
                ASSERT_TRUE(player.ChooseMenuItem(Command::TakeBack));
            }
            ASSERT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
            ExpectSame(Now(ui), start);
            EXPECT_EQ(screen.Rack().Count(), 7);
            EXPECT_EQ(screen.ExchangePanel().Count(), 0);
            EXPECT_FALSE(screen.ExchangePanel().IsVisibleFlag());
            const GameRecord written = ReadRecordFile(record);
            EXPECT_TRUE(written.turns.empty());
            EXPECT_EQ(written, Game::Instance().Record());
        }
        EXPECT_EQ(ReadRecordFile(record).takeBacks.size(), 2u);
        EXPECT_EQ(player.Boxes().size(), 1u);
        ASSERT_TRUE(player.ChooseMenuItem(Command::Scoresheet));
        EXPECT_TRUE(ui.Scoresheet().Text().contains(" took back 2 turns"))
            << ui.Scoresheet().Text().toStdString();
        ui.Scoresheet().Close();
    };
    bool ran = false;
    const int status = TestSupport::RunSession(session, ran);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TakeBackSessionTest,
                         ::testing::ValuesIn(TestSupport::SessionWindowSizes()),
                         TestSupport::SizeName);

}  // namespace
}  // namespace Tessarix
