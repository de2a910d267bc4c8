// Guards against slips and the score shown before Done, on a real game: Done with nothing laid
// asks before passing, the exchange button counts the tiles left on the hidden panel, the player
// orders and shuffles the rack, and the status bar shows what the tiles laid would score.

#include <QMenu>

#include <algorithm>

#include "LiveGameFixture.h"
#include "shell/CommandIds.h"
#include "shell/MenuBar.h"
#include "shell/MenuBarView.h"
#include "shell/MenuSet.h"
#include "shell/Startup.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

class GuardsTest : public TestSupport::LiveGameFixture {
protected:
    void TapExchangeButton() { Tap(Screen().ExchangeButton().GetHandle(), QPoint(25, 30)); }
    // Triggers the English bar's item of the command, as a click on it would.
    void Choose(int command) {
        for (QMenu* menu : ui->Menus().English().View()->Menus()) {
            for (QAction* action : menu->actions()) {
                if (!action->menu() && action->data().toInt() == command) {
                    action->trigger();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no menu item " << command;
    }
    static std::string Sorted(std::string letters) {
        std::sort(letters.begin(), letters.end());
        return letters;
    }
};

TEST_F(GuardsTest, DoneWithNothingLaidAsksBeforePassing) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    boxes.shown.clear();
    boxes.answers = {AnswerCancel};
    PressDone();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Pass this turn?\nNo tile is laid and none is put for exchange.");
    EXPECT_EQ(boxes.shown[0].caption, "Pass");
    EXPECT_EQ(boxes.shown[0].style & kBoxButtonsMask, unsigned(BoxOkCancel));
    // Cancelled: the turn goes on, and the screen still takes tiles.
    EXPECT_TRUE(live->IsAwaitingMove());
    EXPECT_EQ(live->CurrentIndex(), 1);
    EXPECT_TRUE(RackWidget()->isEnabled());
    TapExchangeButton();
    EXPECT_TRUE(PanelWidget()->isVisible());
    TapExchangeButton();

    // Answered OK: the turn is passed.
    boxes.shown.clear();
    PressDone();
    ASSERT_TRUE(AwaitHumanTurn());
    EXPECT_EQ(live->CurrentIndex(), 2);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].caption, "Pass");

    // A tile laid, or one on the exchange panel: Done asks nothing about passing.
    for (const bool exchange : {false, true}) {
        boxes.shown.clear();
        if (exchange) {
            TapExchangeButton();
            Drag(RackWidget(), RackSlot(0), PanelWidget(), PanelSlot(0));
            TapExchangeButton();
        } else {
            Drag(RackWidget(), RackSlot(LetterSlot()), BoardWidget(), Square(3, 0));
            Drag(RackWidget(), RackSlot(LetterSlot()), BoardWidget(), Square(3, 1));
        }
        PressDone();
        ASSERT_TRUE(AwaitHumanTurn()) << exchange;
        for (const MessageBoxRequest& box : boxes.shown)
            EXPECT_NE(box.caption, "Pass") << exchange;
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(GuardsTest, TheStatusBarShowsWhatTheTilesLaidWouldScore) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    const StaBar& bar = Screen().StatusBar();
    EXPECT_EQ(bar.ShownPreview().state, MovePreview::State::NoTiles);
    EXPECT_TRUE(bar.NoteText().startsWith("bag ")) << bar.NoteText().toStdString();

    // One tile off the star is no move; a second one beside it on the star makes one.
    const char16_t a = Screen().Rack().Tiles()[static_cast<std::size_t>(LetterSlot())].letter;
    Drag(RackWidget(), RackSlot(LetterSlot()), BoardWidget(), Square(3, 2));
    EXPECT_EQ(bar.ShownPreview().state, MovePreview::State::Invalid);
    EXPECT_EQ(bar.NoteText(), "not a move yet");
    const char16_t b = Screen().Rack().Tiles()[static_cast<std::size_t>(LetterSlot())].letter;
    Drag(RackWidget(), RackSlot(LetterSlot()), BoardWidget(), Square(3, 3));
    EXPECT_EQ(bar.ShownPreview().state, MovePreview::State::Valid);
    const int points = Value(a) + Value(b);
    EXPECT_EQ(bar.ShownPreview().score, points);
    EXPECT_EQ(bar.NoteText(), QString("move: %1").arg(points));
    // The copy was judged: the board still holds the tiles as laid, the game's score is as it was.
    EXPECT_EQ(live->PlayerAt(1)->Score(), 0);
    EXPECT_EQ(Board()[3].substr(4, 5), std::string(1, ToNarrow(a)) + "+ " + ToNarrow(b) + "+");

    // Taken back to the rack: nothing to score.
    Drag(BoardWidget(), Square(3, 2), RackWidget(), RackSlot(6));
    EXPECT_EQ(bar.ShownPreview().state, MovePreview::State::Invalid);
    Drag(BoardWidget(), Square(3, 3), RackWidget(), RackSlot(6));
    EXPECT_EQ(bar.ShownPreview().state, MovePreview::State::NoTiles);

    // Laid again and played: the score is the one shown, and the next turn starts with none.
    Drag(RackWidget(), RackSlot(LetterSlot()), BoardWidget(), Square(3, 3));
    Drag(RackWidget(), RackSlot(LetterSlot()), BoardWidget(), Square(3, 4));
    ASSERT_EQ(bar.ShownPreview().state, MovePreview::State::Valid);
    const int shown = bar.ShownPreview().score;
    PressDone();
    ASSERT_TRUE(AwaitHumanTurn());
    EXPECT_EQ(live->PlayerAt(1)->Score(), shown);
    EXPECT_EQ(bar.ShownPreview().state, MovePreview::State::NoTiles);
    EXPECT_TRUE(failures.empty());
}

TEST_F(GuardsTest, TheExchangeButtonCountsTheTilesOnTheHiddenPanel) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    const Recycle& button = Screen().ExchangeButton();
    EXPECT_EQ(button.ShownCount(), 0);
    TapExchangeButton();
    Drag(RackWidget(), RackSlot(0), PanelWidget(), PanelSlot(0));
    Drag(RackWidget(), RackSlot(0), PanelWidget(), PanelSlot(1));
    // Shown, the panel shows its tiles itself.
    EXPECT_EQ(button.ShownCount(), 0);
    TapExchangeButton();
    EXPECT_EQ(button.ShownCount(), 2);
    // A tile taken back from the panel: one left.
    TapExchangeButton();
    Drag(PanelWidget(), PanelSlot(0), RackWidget(), RackSlot(6));
    TapExchangeButton();
    EXPECT_EQ(button.ShownCount(), 1);
    PressDone();
    ASSERT_TRUE(AwaitHumanTurn());
    EXPECT_EQ(button.ShownCount(), 0);
    EXPECT_TRUE(failures.empty());
}

// A rack tile dropped on the rack lands in the slot under the pointer (the tiles shown while it
// is carried have moved up to fill its place); the tiles from there on move on by one.
TEST_F(GuardsTest, ATileDroppedOnTheRackLandsInTheSlotUnderThePointer) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    const QPoint step = RackSlot(1) - RackSlot(0);
    const struct {
        const char* what;
        int from;
        QPoint to;
        const char* order;  // the dealt rack's tiles by their dealt slot
    } drops[] = {
        {"over a tile further on", 0, RackSlot(3), "1230456"},
        {"over a tile before", 5, RackSlot(1), "0512346"},
        {"past its right half", 0, RackSlot(2) + step / 3, "1203456"},
        {"before the first", 6, RackSlot(0) - step / 2, "6012345"},
        {"back where it was", 3, RackSlot(3), "0123456"},
        {"over an empty slot", 0, RackSlot(7), "1234560"},
    };
    std::string dealt = Rack();
    ASSERT_EQ(dealt.size(), 7u);
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        Drag(RackWidget(), RackSlot(drop.from), RackWidget(), drop.to);
        std::string expected;
        for (const char* slot = drop.order; *slot; ++slot)
            expected += dealt[static_cast<std::size_t>(*slot - '0')];
        EXPECT_EQ(Rack(), expected);
        dealt = Rack();
    }
    // A tile from the board lands under the pointer too.
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(3, 3));
    Drag(BoardWidget(), Square(3, 3), RackWidget(), RackSlot(2));
    EXPECT_EQ(Rack(), dealt.substr(1, 2) + dealt[0] + dealt.substr(3));
    EXPECT_TRUE(failures.empty());
}

TEST_F(GuardsTest, EachPlayersRackKeepsItsOrderFromTurnToTurn) {
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    const std::string dealt = Rack();
    Drag(RackWidget(), RackSlot(0), RackWidget(), RackSlot(5));
    const std::string annOrder = Rack();
    ASSERT_NE(annOrder, dealt);
    PressDone();
    ASSERT_TRUE(AwaitHumanTurn());
    ASSERT_EQ(live->CurrentIndex(), 2);
    // Bob's rack is his own, in the order dealt.
    EXPECT_NE(Rack(), annOrder);
    PressDone();
    ASSERT_TRUE(AwaitHumanTurn());
    ASSERT_EQ(live->CurrentIndex(), 1);
    EXPECT_EQ(Rack(), annOrder);
    EXPECT_TRUE(failures.empty());
}

TEST_F(GuardsTest, ShuffleRackReordersTheRackOnThePlayersTurnOnly) {
    application.SetAccelerators(ProgramAccelerators());
    Play(Seats("human"), TwoLetterWords());
    ASSERT_TRUE(AwaitHumanTurn());
    const std::string before = Rack();
    bool moved = false;
    for (int i = 0; i < 8 && !moved; ++i) {
        Choose(Command::ShuffleRack);
        EXPECT_EQ(Sorted(Rack()), Sorted(before));
        moved = Rack() != before;
    }
    EXPECT_TRUE(moved);
    // Ctrl+R does the same.
    const std::string shuffled = Rack();
    moved = false;
    for (int i = 0; i < 8 && !moved; ++i) {
        QTest::keyClick(ui->Main().GetHandle(), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(Sorted(Rack()), Sorted(before));
        moved = Rack() != shuffled;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace Tessarix
