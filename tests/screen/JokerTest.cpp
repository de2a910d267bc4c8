// Jokers on the board: the joker letter box, a joker laid back on its own square, and the
// exchange of a settled joker for its real letter, with its undo, by tap and by drag.

#include <QLineEdit>
#include <QPushButton>

#include "ScreenFixture.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

class JokerTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Start();
        SetBoard({". . . . .",  //
                  ". C a T .",  //
                  ". . . . .",  //
                  ". . . . .",  //
                  ". . . . ."});
        SetRack("A*S");
        ui->Main().EnableInput();
    }
    ChooseSymbolDlg& Box() { return Screen().JokerBox(); }
    void Choose(const QString& typed) {
        QTest::keyClicks(Box().Edit(), typed);
        QTest::mouseClick(Box().OkButton(), Qt::LeftButton);
    }
    Selection& Picked() { return Screen().TileSelection(); }
    bool MainEnabled() { return ui->Main().GetHandle()->isEnabled(); }
};

TEST_F(JokerTest, AJokerOnAnEmptySquareTakesTheLetterChosenInTheBox) {
    Drag(RackWidget(), RackSlot(1), BoardWidget(), Square(3, 2));
    ASSERT_TRUE(Box().IsOpen());
    EXPECT_EQ(Box().Row(), 3);
    EXPECT_EQ(Box().Column(), 2);
    EXPECT_FALSE(MainEnabled());
    EXPECT_EQ(Rack(), "AS");

    Choose("e");
    EXPECT_FALSE(Box().IsOpen());
    EXPECT_TRUE(MainEnabled());
    EXPECT_EQ(Board()[3], ". . e+ . .");
    EXPECT_TRUE(Picked().IsSelected(&Screen().BoardView(), 3, 2));
    EXPECT_EQ(Picked().Token(), (TileToken{u'E', 1}));
}

TEST_F(JokerTest, TheBoxRefusesWhatIsNoLetterOfTheGameAndStaysOpen) {
    Tap(RackWidget(), RackSlot(1));
    Tap(BoardWidget(), Square(0, 0));
    ASSERT_TRUE(Box().IsOpen());
    // A Russian letter is no letter of the English game.
    for (const QString typed : {"*", "7", "\u0416"}) {
        Box().Edit()->setText(typed);
        QTest::mouseClick(Box().OkButton(), Qt::LeftButton);
        EXPECT_TRUE(Box().IsOpen()) << typed.toStdString();
    }
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "Incorrect letter");
    EXPECT_EQ(boxes.shown[0].caption, "Warning");
    EXPECT_EQ(Board()[0], ". . . . .");
}

TEST_F(JokerTest, CancellingTheBoxPutsTheJokerAtTheEndOfTheRackSelected) {
    Drag(RackWidget(), RackSlot(1), BoardWidget(), Square(0, 0));
    QTest::mouseClick(Box().CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(Box().IsOpen());
    EXPECT_TRUE(MainEnabled());
    EXPECT_EQ(Board()[0], ". . . . .");
    EXPECT_EQ(Rack(), "AS*");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 2, 0));
}

TEST_F(JokerTest, AJokerLaidBackOnItsOwnSquareKeepsItsLetterWithoutTheBox) {
    Drag(RackWidget(), RackSlot(1), BoardWidget(), Square(2, 2));
    Choose("q");
    ASSERT_EQ(Board()[2], ". . q+ . .");

    Drag(BoardWidget(), Square(2, 2), BoardWidget(), Square(2, 2));
    EXPECT_FALSE(Box().IsOpen());
    EXPECT_EQ(Board()[2], ". . q+ . .");
    EXPECT_TRUE(Picked().IsSelected(&Screen().BoardView(), 2, 2));

    // Anywhere else it asks again.
    Drag(BoardWidget(), Square(2, 2), BoardWidget(), Square(2, 3));
    EXPECT_TRUE(Box().IsOpen());
    EXPECT_EQ(Board()[2], ". . . . .");
}

TEST_F(JokerTest, ACommandCancelsAnOpenBox) {
    Drag(RackWidget(), RackSlot(1), BoardWidget(), Square(0, 0));
    ui->Hooks().EndTileMove();
    EXPECT_FALSE(Box().IsOpen());
    EXPECT_EQ(Rack(), "AS*");
    EXPECT_FALSE(Picked().Exists());
}

// The settled joker at (1, 2) shows A; the rack holds an A.
TEST_F(JokerTest, TheRealLetterTappedOnASettledJokerTakesItBackAndATapUndoesIt) {
    Tap(RackWidget(), RackSlot(0));
    Tap(BoardWidget(), Square(1, 2));
    EXPECT_EQ(Board()[1], ". C A! T .");
    EXPECT_EQ(Rack(), "*S*");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 2, 0));

    // The regained joker, still selected, tapped back on the square.
    Tap(BoardWidget(), Square(1, 2));
    EXPECT_EQ(Board()[1], ". C a T .");
    EXPECT_EQ(Rack(), "*SA");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 2, 0));
}

TEST_F(JokerTest, TheRealLetterDroppedOnASettledJokerTakesItBackAndADropUndoesIt) {
    // Another letter, or a joker, is refused by the settled joker.
    Drag(RackWidget(), RackSlot(2), BoardWidget(), Square(1, 2));
    Drag(RackWidget(), RackSlot(1), BoardWidget(), Square(1, 2));
    ASSERT_EQ(Board()[1], ". C a T .");
    ASSERT_EQ(Rack(), "AS*");

    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(1, 2));
    EXPECT_EQ(Board()[1], ". C A! T .");
    EXPECT_EQ(Rack(), "S**");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 2, 0));

    Drag(RackWidget(), RackSlot(2), BoardWidget(), Square(1, 2));
    EXPECT_EQ(Board()[1], ". C a T .");
    EXPECT_EQ(Rack(), "S*A");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 2, 0));
}

TEST_F(JokerTest, TheExchangePanelUndoesAJokerTakenBackAndReturnsLaidJokersAsJokers) {
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(1, 2));
    Drag(RackWidget(), RackSlot(2), BoardWidget(), Square(0, 2));
    Choose("b");
    ASSERT_EQ(Board()[0], ". . b+ . .");
    ASSERT_EQ(Board()[1], ". C A! T .");
    ASSERT_EQ(Rack(), "*S");

    Tap(Screen().ExchangeButton().GetHandle(), QPoint(25, 30));
    Drag(RackWidget(), RackSlot(1), PanelWidget(), PanelSlot(0));
    EXPECT_EQ(ExchangePanel(), "S");
    EXPECT_EQ(Board()[0], ". . . . .");
    EXPECT_EQ(Board()[1], ". C a T .");
    // The joker laid as B comes back a joker; the regained one turns back into the A.
    EXPECT_EQ(Rack(), "A*");
}

// The regained joker itself moved to the exchange panel: the panel gives it back to its square
// and the letter comes back to the rack; the panel holds no joker the player does not own.
TEST_F(JokerTest, ARegainedJokerPutOnTheExchangePanelGoesBackOnItsSquare) {
    SetRack("AS");
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(1, 2));
    ASSERT_EQ(Board()[1], ". C A! T .");
    ASSERT_EQ(Rack(), "S*");

    Tap(Screen().ExchangeButton().GetHandle(), QPoint(25, 30));
    Drag(RackWidget(), RackSlot(1), PanelWidget(), PanelSlot(0));
    EXPECT_EQ(Board()[1], ". C a T .");
    EXPECT_EQ(ExchangePanel(), "");
    EXPECT_EQ(Rack(), "SA");
    EXPECT_FALSE(Picked().Exists());
    EXPECT_EQ(Screen().ExchangePanel().ExchangeList(), u"");
}

}  // namespace
}  // namespace Tessarix
