// The hint on the real screen over a real game: opened from the Game menu on a human turn, it
// lists the best moves once its search is done, counts for the player, and the row chosen is
// laid as the turn's tiles; when the game does not wait for that player's move it is not given.

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "LiveGameFixture.h"
#include "game/HintList.h"
#include "gui/DeviceFrame.h"
#include "gui/TitleStrip.h"
#include "screen/HintWindow.h"
#include "shell/CommandIds.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;
using TestSupport::kHangGuardMs;

class HintTest : public TestSupport::LiveGameFixture {
protected:
    HintWindow& Hints() { return ui->Hints(); }
    void AskForHint() {
        application.Send(ui->Main().GetHandle(), Message::Command, Command::Hint, 0);
    }
    bool AwaitList() {
        return QTest::qWaitFor([this] { return !Hints().IsThinking(); }, kHangGuardMs);
    }
};

TEST_F(HintTest, TheChosenRowIsLaidAsTheTurnsTilesAndScoresWhatTheListSaid) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    // A tile laid before asking goes back to the rack when the hint is laid.
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(0, 0));

    AskForHint();
    ASSERT_TRUE(Hints().IsOpen());
    ASSERT_TRUE(AwaitList());
    ASSERT_FALSE(Hints().Rows().empty());
    EXPECT_EQ(Hints().List()->topLevelItemCount(), static_cast<int>(Hints().Rows().size()));
    EXPECT_LE(Hints().Rows().size(), 10u);
    EXPECT_EQ(live->Record().hints[0], 1);
    EXPECT_EQ(live->Record().hints[1], 0);

    const HintRow chosen = Hints().Rows().front();
    ASSERT_FALSE(chosen.exchange);
    QTreeWidget* list = Hints().List();
    const QRect row = list->visualItemRect(list->topLevelItem(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_FALSE(Hints().IsOpen());
    EXPECT_EQ(Board()[0][0], '.');
    EXPECT_EQ(Screen().Rack().Count(), 7 - static_cast<int>(chosen.tiles.size()));
    const MovePreview preview = liveControl->PreviewMove();
    EXPECT_EQ(preview.state, MovePreview::State::Valid);
    EXPECT_EQ(preview.score, chosen.score);

    PressDone();
    ASSERT_TRUE(AwaitHumanTurn());
    ASSERT_EQ(live->Record().turns.size(), 1u);
    EXPECT_EQ(live->Record().turns[0].score, chosen.score);
    application.Send(ui->Main().GetHandle(), Message::Command, Command::Scoresheet, 0);
    EXPECT_TRUE(ui->Scoresheet().Text().contains("Hints: Ann 1, Bob 0"));
}

TEST_F(HintTest, NoHintIsGivenOnceTheMoveIsHandedOverNorWhileTheComputerPlays) {
    Play(Seats("computer"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    PressDone();  // a pass: the computer's turn follows
    AskForHint();
    EXPECT_FALSE(Hints().IsOpen());
    ASSERT_EQ(boxes.shown.size(), 2u);  // the pass question, then the hint's answer
    EXPECT_EQ(boxes.shown[1].text.toStdString(),
              "A hint is given on your turn, while the game waits for your move.");
    EXPECT_EQ(live->Record().hints[0], 0);
}

TEST_F(HintTest, ClosingTheListWhileItIsSearchedDropsItsResultAndCountsNothing) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    AskForHint();
    ASSERT_TRUE(Hints().IsThinking());
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(Hints().IsOpen());
    EXPECT_FALSE(Hints().IsThinking());
    // Whatever the stopped search left behind arrives and is dropped.
    QTest::qWait(200);
    EXPECT_FALSE(Hints().IsOpen());
    EXPECT_TRUE(Hints().Rows().empty());
    EXPECT_EQ(live->Record().hints[0], 0);
    EXPECT_TRUE(live->IsAwaitingMove());

    // Asked again, the list comes and counts once; Enter on its first row lays it.
    AskForHint();
    ASSERT_TRUE(AwaitList());
    ASSERT_FALSE(Hints().Rows().empty());
    EXPECT_EQ(live->Record().hints[0], 1);
    const int score = Hints().Rows().front().score;
    QTest::keyClick(Hints().List(), Qt::Key_Return);
    EXPECT_FALSE(Hints().IsOpen());
    // The key ended with the list: the turn still waits, with the row's tiles laid.
    EXPECT_TRUE(live->IsAwaitingMove());
    EXPECT_EQ(liveControl->PreviewMove().score, score);
}

TEST_F(HintTest, StoppingTheGameWhileTheHintIsSearchedDropsTheList) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    AskForHint();
    ASSERT_TRUE(Hints().IsOpen());
    liveControl->StopGame();
    ASSERT_TRUE(AwaitList());
    EXPECT_FALSE(Hints().IsOpen());
    EXPECT_EQ(live->Record().hints[0], 0);
}

TEST_F(HintTest, RowsMadeBeforeATakeBackAreNotLaidAfterIt) {
    Play(Seats("computer"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    PressDone();  // a pass; the computer replies
    ASSERT_TRUE(QTest::qWaitFor([this] { return live->Record().turns.size() == 2; }, kHangGuardMs));
    ASSERT_TRUE(AwaitHumanTurn());
    AskForHint();
    ASSERT_TRUE(AwaitList());
    ASSERT_FALSE(Hints().Rows().empty());
    // Ctrl+Z works over the list: the pass and the reply go, and the rows are another turn's.
    application.Send(ui->Main().GetHandle(), Message::Command, Command::TakeBack, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return live->IsAwaitingMove() && live->Record().turns.empty(); }, kHangGuardMs));
    ASSERT_TRUE(Hints().IsOpen());
    Hints().Choose(0);
    ASSERT_TRUE(AwaitHumanTurn());
    EXPECT_EQ(liveControl->PreviewMove().state, MovePreview::State::NoTiles);
    EXPECT_EQ(Screen().Rack().Count(), 7);
}

}  // namespace
}  // namespace Tessarix
