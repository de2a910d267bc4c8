// The side panel of the desktop layout: the move list's rows, the last move in words, the
// players' lines and the unseen tiles, from the record and the status bar's texts alone.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "game/GameRecord.h"
#include "screen/DesktopPanel.h"
#include "screen/MoveList.h"
#include "settings/TextTable.h"
#include "shell/ShellFixture.h"

namespace Tessarix {
namespace {

// Ann lays two words, the computer exchanges three tiles, Ann passes and takes back a turn.
GameRecord ShortGame() {
    GameRecord record;
    record.settings.seats[0] = {SeatKind::Human, 2, "Ann"};
    record.settings.seats[1] = {SeatKind::Computer, 2, "Comp"};
    RecordTurn move;
    move.seat = 1;
    move.kind = TurnKind::Move;
    move.words = {{"CAT", 10}, {"AT", 4}};
    move.score = 14;
    move.totals[0] = 14;
    RecordTurn exchange;
    exchange.seat = 2;
    exchange.kind = TurnKind::Exchange;
    exchange.given = {1, 2, 3};
    exchange.totals[0] = 14;
    RecordTurn reply;
    reply.seat = 2;
    reply.kind = TurnKind::Move;
    reply.words = {{"BIRETTA", 36}};
    reply.score = 36;
    reply.totals[0] = 14;
    reply.totals[1] = 36;
    RecordTurn pass;
    pass.seat = 1;
    pass.totals[0] = 14;
    pass.totals[1] = 36;
    record.turns = {move, exchange, reply, pass};
    record.takeBacks = {{2, 1, 1}};
    return record;
}

class DesktopPanelTest : public TestSupport::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Install("english");
        TextTable::Instance().SetLanguage(LanguageKind::English);
    }
};

TEST_F(DesktopPanelTest, EveryTurnIsSaidInWords) {
    const GameRecord record = ShortGame();
    EXPECT_EQ(TurnInWords(record, 0), "Ann: CAT 10, AT 4 = 14");
    EXPECT_EQ(TurnInWords(record, 1), "Comp: exchanged 3");
    EXPECT_EQ(TurnInWords(record, 2), "Comp: BIRETTA 36");
    EXPECT_EQ(TurnInWords(record, 3), "Ann: passed");
    EXPECT_EQ(TurnInWords(record, 4), "");
}

TEST_F(DesktopPanelTest, TheMoveListHasARowPerTurnAndTheTakeBacksBetween) {
    MoveList list;
    list.ShowRecord(ShortGame());
    ASSERT_EQ(list.topLevelItemCount(), 5);
    const QTreeWidgetItem* first = list.topLevelItem(0);
    EXPECT_EQ(first->text(MoveList::Number), "1");
    EXPECT_EQ(first->text(MoveList::Player), "Ann");
    EXPECT_EQ(first->text(MoveList::Move), "CAT 10, AT 4");
    EXPECT_EQ(first->text(MoveList::Score), "14");
    // The take-back after the second turn, on a row of its own.
    EXPECT_EQ(list.topLevelItem(2)->text(0), "Ann took back 1 turn");
    EXPECT_TRUE(list.topLevelItem(2)->isFirstColumnSpanned());
    const QTreeWidgetItem* last = list.topLevelItem(4);
    EXPECT_EQ(last->text(MoveList::Number), "4");
    EXPECT_EQ(last->text(MoveList::FirstTotal), "14");
    EXPECT_EQ(last->text(MoveList::SecondTotal), "36");
    EXPECT_EQ(list.headerItem()->text(MoveList::FirstTotal), "Ann");
    EXPECT_EQ(list.headerItem()->text(MoveList::SecondTotal), "Comp");
}

TEST_F(DesktopPanelTest, ThePanelFollowsTheStatusBarTheRecordAndTheLanguage) {
    DesktopPanel panel;
    DesktopPanel::Status status{"Ann : 14", "Comp : 36", true, false, 59};
    panel.SetStatusSource([&] { return status; });
    GameRecord record = ShortGame();
    std::vector<int> unseen(record.Letters().Length() + 1, 0);
    unseen[0] = 9;  // the first letter of the alphabet
    panel.ShowRecord(record, unseen);
    EXPECT_EQ(panel.LastMoveText(), "Ann: passed");
    EXPECT_EQ(panel.Moves()->topLevelItemCount(), 5);
    EXPECT_TRUE(panel.UnseenText().contains("<b>A</b>&nbsp;9")) << panel.UnseenText().toStdString();
    // The arrow marks the player on turn; the bag's count under them.
    EXPECT_EQ(panel.PlayersText(), QString::fromUtf8("\u25B6 Ann 14\n   Comp 36\nbag: 59"));
    status.secondToMove = true;
    status.bag = 52;
    panel.ShowStatus();
    EXPECT_EQ(panel.PlayersText(), QString::fromUtf8("   Ann 14\n\u25B6 Comp 36\nbag: 52"));

    // The interface in Russian: the texts change with it.
    TextTable::Instance().SetLanguage(LanguageKind::Russian);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&panel, &change);
    EXPECT_EQ(panel.LastMoveText(), QString::fromUtf8("Ann: пропуск хода"));
    EXPECT_TRUE(panel.PlayersText().endsWith(QString::fromUtf8("мешок: 52")));
    TextTable::Instance().SetLanguage(LanguageKind::English);
}

}  // namespace
}  // namespace Tessarix
