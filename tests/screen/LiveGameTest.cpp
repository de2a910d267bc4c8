// Whole games on the screen: the real controller on its game thread, the real screen link, and
// the player's stylus on the real windows.

#include <QToolButton>

#include "LiveGameFixture.h"
#include "gui/DeviceFrame.h"
#include "gui/TitleStrip.h"
#include "shell/CommandIds.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;
using TestSupport::kHangGuardMs;

// Plays games from the first deal to the winner board by acting on the real widgets and then
// reading back what happened. A test starts a game with Play, waits for the human's turn, lays or
// exchanges tiles, presses Done and waits again before it checks anything. That second wait is
// needed because the move is judged on the game thread, so a check made straight after Done could
// read the old score or turn. Results are compared on two sides: what the windows show, and what
// the controller behind them holds.
class LiveGameTest : public TestSupport::LiveGameFixture {};

TEST_F(LiveGameTest, TilesLaidByDragAndByTapAreScoredWhenDoneIsPressed) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    EXPECT_EQ(Caption(true), "Ann : 0");
    EXPECT_EQ(Caption(false), "Bob : 0");
    EXPECT_EQ(Screen().Rack().Count(), 7);

    // One letter dragged onto the star, one tapped onto the square before it (both plain for
    // scoring: the star adds nothing).
    const int first = LetterSlot();
    // The search goes on after the first slot, so the two tiles are different ones. The check
    // below stops the test before a negative slot could be used as an index.
    const int second = LetterSlot(first + 1);
    ASSERT_GE(second, 0);
    // A copy taken before any tile moves: the letters are still needed once their tiles have left
    // the rack.
    const std::vector<TileToken> rack = Screen().Rack().Tiles();
    const char16_t a = rack[static_cast<std::size_t>(first)].letter;
    const char16_t b = rack[static_cast<std::size_t>(second)].letter;
    // The later slot is emptied first. Taking the earlier tile first could shift the later one,
    // and this tap would then pick up another letter.
    Tap(RackWidget(), RackSlot(second));
    Tap(BoardWidget(), Square(3, 2));
    Drag(RackWidget(), RackSlot(first), BoardWidget(), Square(3, 3));
    ASSERT_EQ(Screen().Rack().Count(), 5);
    PressDone();

    ASSERT_TRUE(AwaitHumanTurn());
    // With a = C and b = A the row is ". . A C . . .". A tile merely laid would carry a plus sign,
    // so the match also shows that both tiles have settled.
    const std::string settled =
        ". . " + std::string(1, ToNarrow(b)) + " " + std::string(1, ToNarrow(a)) + " . . .";
    EXPECT_EQ(Board()[3], settled);
    // No premium counts here, so tiles worth 3 and 1 must give "Ann : 4" in the caption and 4 in
    // the controller.
    EXPECT_EQ(Caption(true), "Ann : " + std::to_string(Value(a) + Value(b)));
    EXPECT_EQ(live->PlayerAt(1)->Score(), Value(a) + Value(b));
    EXPECT_TRUE(Screen().StatusBar().TurnFlag());
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, "Bob's turn");
    // Bob's rack is on the screen now.
    std::u16string shown;
    for (const TileToken& tile : Screen().Rack().Tiles())
        shown.push_back(tile.letter);
    std::u16string held;
    // Entries below zero stand for no letter and are skipped. The letters that remain must match
    // the screen in order too, since the two strings are compared whole.
    for (const int code : live->PlayerAt(2)->Rack()) {
        if (code >= 0) held.push_back(ToWide(LetterSet::English().ShownLetter(code)));
    }
    EXPECT_EQ(shown, held);
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiveGameTest, AWrongMoveIsShownAndTheSamePlayerMovesAgain) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    // The first word must cover the star.
    Drag(RackWidget(), RackSlot(LetterSlot()), BoardWidget(), Square(0, 0));
    // The slot is looked up again because the first drag has changed the rack.
    Drag(RackWidget(), RackSlot(LetterSlot()), BoardWidget(), Square(0, 1));
    PressDone();
    ASSERT_TRUE(AwaitHumanTurn());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Wrong move");
    // The box is asked to leave the tiles it refuses in sight.
    const QRect laid = boxes.shown[0].keepClear;
    // The box's rectangle is in screen coordinates, so the squares are mapped before the
    // comparison. Square (1, 1) must fall outside it, which shows that the rectangle follows the
    // tiles and not the whole board.
    EXPECT_TRUE(laid.contains(BoardWidget()->mapToGlobal(Square(0, 0))));
    EXPECT_TRUE(laid.contains(BoardWidget()->mapToGlobal(Square(0, 1))));
    EXPECT_FALSE(laid.contains(BoardWidget()->mapToGlobal(Square(1, 1))));
    // A refused move neither passes the turn nor scores.
    EXPECT_EQ(live->CurrentIndex(), 1);
    EXPECT_EQ(Caption(true), "Ann : 0");
    // The tiles are still there to be moved.
    Drag(BoardWidget(), Square(0, 0), BoardWidget(), Square(3, 3));
    Drag(BoardWidget(), Square(0, 1), BoardWidget(), Square(3, 4));
    PressDone();
    ASSERT_TRUE(AwaitHumanTurn());
    EXPECT_EQ(live->CurrentIndex(), 2);
    // The letters depend on the deal, so the test asks only that the score is no longer 0.
    EXPECT_NE(Caption(true), "Ann : 0");
}

TEST_F(LiveGameTest, TilesOnTheExchangePanelAreExchangedAtDoneEvenWithThePanelHidden) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    QWidget* exchangeButton = Screen().ExchangeButton().GetHandle();
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(3, 3));
    Tap(exchangeButton, QPoint(25, 30));
    Drag(RackWidget(), RackSlot(0), PanelWidget(), PanelSlot(0));
    // Both drags aim at panel slot 0. The two letters counted below show that the second tile does
    // not take the place of the first.
    Drag(RackWidget(), RackSlot(0), PanelWidget(), PanelSlot(0));
    // Read before Done, because the panel is empty again by the next turn.
    const std::u16string given = Screen().ExchangePanel().ExchangeList();
    ASSERT_EQ(given.size(), 2u);
    // The tile laid on the board came back when the first tile went onto the panel.
    EXPECT_EQ(Board()[3], ". . . . . . .");
    Tap(exchangeButton, QPoint(25, 30));
    ASSERT_FALSE(PanelWidget()->isVisible());
    PressDone();

    ASSERT_TRUE(AwaitHumanTurn());
    std::vector<int> expected;
    // The panel lists letters and the controller lists codes, so the letters are converted, in the
    // order in which they were given.
    for (const char16_t letter : given)
        expected.push_back(LetterSet::English().LetterCode(ToNarrow(letter)));
    EXPECT_EQ(live->PlayerAt(1)->ExchangeList(), expected);
    EXPECT_EQ(live->PlayerAt(1)->Score(), 0);
    EXPECT_EQ(live->CurrentIndex(), 2);
    EXPECT_EQ(ExchangePanel(), "");
    EXPECT_FALSE(Screen().ExchangeButton().IsPressed());
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiveGameTest, SixPassesShowTheWinnerBoardAndItsOkEndsTheGame) {
    Play(Seats("human"), TwoLetterWords());
    // The seats alternate, so each player passes three times. The pass number is added to a
    // failure message to show where the game stuck.
    for (int pass = 0; pass < 6; ++pass) {
        ASSERT_TRUE(AwaitHumanTurn()) << pass;
        PressDone();
    }
    ASSERT_TRUE(AwaitResults());
    const WinnerBoard& winner = Screen().Winner();
    // At 0 to 0 nobody wins, and this word stands where the winner's name would be.
    EXPECT_EQ(winner.Result(WinnerBoard::Winner), "friendship");
    EXPECT_EQ(winner.Result(WinnerBoard::FirstName), "Ann");
    EXPECT_EQ(winner.Result(WinnerBoard::SecondName), "Bob");
    EXPECT_EQ(winner.Result(WinnerBoard::FirstScore), "0");
    EXPECT_EQ(winner.Result(WinnerBoard::SecondScore), "0");
    EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
    EXPECT_FALSE(Screen().StatusBar().GameShown());
    // The game is not over while the results are up: its thread reports the end after OK is
    // pressed, which is why the event is waited for below with a time limit.
    EXPECT_FALSE(live->GameEndedEvent().IsSet());

    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(winner.IsOpen());
    EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
    EXPECT_TRUE(live->GameEndedEvent().WaitFor(std::chrono::milliseconds(kHangGuardMs)));
    EXPECT_FALSE(live->IsRunning());
}

TEST_F(LiveGameTest, AGameAgainstTheComputerIsPlayedToTheWinnerBoard) {
    Play(Seats("computer"), TwoLetterWords());
    int turns = 0;
    while (!Screen().Winner().IsOpen()) {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                // Either outcome ends the wait. A turn needs both conditions: the controller may
                // already await a move while the screen has yet to enable the rack, and a press on
                // Done would then be lost.
                return Screen().Winner().IsOpen() ||
                       (live->IsAwaitingMove() && RackWidget()->isEnabled());
            },
            kHangGuardMs));
        if (Screen().Winner().IsOpen()) break;
        // The human passes every turn; the computer plays until it can do no more.
        PressDone();
        // A bound on the loop: the 200th pass fails the test, so a game that never ends cannot run
        // on.
        ASSERT_LT(++turns, 200);
    }
    const WinnerBoard& winner = Screen().Winner();
    EXPECT_EQ(Caption(true), "Ann : " + winner.Result(WinnerBoard::FirstScore));
    EXPECT_EQ(Caption(false), "computer2 : " + winner.Result(WinnerBoard::SecondScore));
    // A human who only passes scores nothing, so the computer has to win by the tiles it lays.
    EXPECT_EQ(winner.Result(WinnerBoard::Winner), "computer2");
    EXPECT_NE(Board()[3], ". . . . . . .");
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_TRUE(live->GameEndedEvent().WaitFor(std::chrono::milliseconds(kHangGuardMs)));
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiveGameTest, StoppingAGameInTheMiddleOfATurnLeavesAnEmptyStillScreen) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(3, 3));
    Tap(Screen().ExchangeButton().GetHandle(), QPoint(25, 30));
    Drag(RackWidget(), RackSlot(0), PanelWidget(), PanelSlot(0));
    // The stop now finds the panel open with a tile on it and a rack tile just tapped, so there is
    // something to clear in several windows.
    Tap(RackWidget(), RackSlot(0));

    liveControl->StopGame();
    // Delivers what the game had already queued for the screen. A late call that still drew
    // something would show in the checks below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(live->IsRunning());
    EXPECT_EQ(Screen().BoardView().GetHandle()->size(), QSize(0, 0));
    EXPECT_EQ(Rack(), "");
    EXPECT_EQ(ExchangePanel(), "");
    EXPECT_FALSE(PanelWidget()->isVisible());
    EXPECT_EQ(Caption(true), "");
    EXPECT_FALSE(Screen().StatusBar().GameShown());
    EXPECT_FALSE(RackWidget()->isEnabled());
}

TEST_F(LiveGameTest, AStopWhileTheGameWaitsForABoxLeavesNoThreadWaiting) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    // A single tile in the corner misses the star, so Done is certain to bring up the box.
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(0, 0));
    // The player starts a new game while the wrong move is still being reported.
    boxes.onAsk = [this](const MessageBoxRequest&) {
        boxes.onAsk = nullptr;
        liveControl->StartGame();
    };
    PressDone();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); }, kHangGuardMs));
    EXPECT_EQ(boxes.shown[0].caption, "Wrong move");
    // The box was closed from the program's side, which lets the game thread that waited for its
    // answer go on.
    EXPECT_GE(boxes.closeCalls, 1);
    // The new game deals afresh: an empty board and a full rack.
    ASSERT_TRUE(AwaitHumanTurn());
    EXPECT_EQ(Board()[0], ". . . . . . .");
    EXPECT_EQ(Screen().Rack().Count(), 7);
    EXPECT_EQ(Caption(true), "Ann : 0");
}

TEST_F(LiveGameTest, AMissingDictionaryIsReportedByNameAndTheSettingsSheetOpensAgain) {
    // Without any words the dictionary file is left out, so the game cannot start.
    Play(Seats("human"), {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); }, kHangGuardMs));
    EXPECT_EQ(boxes.shown[0].caption, "Warning");
    EXPECT_NE(boxes.shown[0].text.indexOf(QString::fromStdString(install.File("english.dic"))), -1)
        << boxes.shown[0].text.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui->SettingsSheet().IsOpen(); }, kHangGuardMs));
    EXPECT_FALSE(live->IsRunning());
    // Play kept the choices at once, as the sheet showed them (without the test's mark).
    const std::string settings = install.Read("settings.ini");
    // The mark is in the file that the test wrote, so its absence shows that the program has
    // written the file anew.
    EXPECT_EQ(settings.find(TestSupport::kTestSettingsMark), std::string::npos);
    EXPECT_NE(settings.find("SecondPlayer=human\n"), std::string::npos) << settings;

    // With the file back, Play starts the game.
    install.Write("english.dic", TestSupport::DictionaryOf(TwoLetterWords()));
    QTest::mouseClick(ui->SettingsSheet().PlayButton(0), Qt::LeftButton);
    ASSERT_TRUE(AwaitHumanTurn());
    EXPECT_EQ(Screen().Rack().Count(), 7);
    // Still the one warning from the first attempt: the second start reported nothing.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace Tessarix
