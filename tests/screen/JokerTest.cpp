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

struct KeepClearCase {
    const char* name;
    QSize screen;
    std::vector<QPoint> letters;  // (column, row) of the letters laid first
    QPoint joker;                 // (column, row) the joker goes to
};

void PrintTo(const KeepClearCase& c, std::ostream* out) {
    *out << c.name << " at " << c.screen.width() << "x" << c.screen.height();
}

class JokerBoxPlaceTest : public TestSupport::ScreenFixture,
                          public ::testing::WithParamInterface<KeepClearCase> {};

// The joker letter box leaves the squares of the word being laid in sight, and stays above the
// on-screen keyboard.
TEST_P(JokerBoxPlaceTest, TheBoxLeavesTheWordBeingLaidInSight) {
    const KeepClearCase& c = GetParam();
    Start();
    ui->Frame().resize(c.screen);
    QCoreApplication::processEvents();
    SetBoard(std::vector<std::string>(15, std::string(15, '.')));
    SetRack("ABCDEFG*");
    ui->Main().EnableInput();
    QRect word;
    const auto square = [&](const QPoint& at) {
        const int cell = Screen().BoardView().CellSize();
        return QRect(BoardWidget()->mapTo(&ui->Frame(), QPoint(at.x() * cell, at.y() * cell)),
                     QSize(cell, cell));
    };
    for (const QPoint& at : c.letters) {
        Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(at.y(), at.x()));
        word |= square(at);
    }
    Drag(RackWidget(), RackSlot(Screen().Rack().Count() - 1), BoardWidget(),
         Square(c.joker.y(), c.joker.x()));
    word |= square(c.joker);
    ChooseSymbolDlg& box = Screen().JokerBox();
    ASSERT_TRUE(box.IsOpen());
    const QRect placed = box.GetHandle()->geometry();
    EXPECT_FALSE(placed.intersects(word)) << "box " << placed.x() << "," << placed.y() << " "
                                          << placed.width() << "x" << placed.height();
    EXPECT_TRUE(ui->Frame().WorkArea().contains(placed));
    QWidget* keyboard = ui->Frame().Keyboard();
    ASSERT_TRUE(keyboard);
    // The handheld raises the on-screen keyboard for the letter; a desktop window, not asked to,
    // leaves it down.
    ASSERT_EQ(keyboard->isVisible(), !ui->Frame().IsDesktop());
    if (keyboard->isVisible()) {
        EXPECT_FALSE(placed.intersects(keyboard->geometry()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, JokerBoxPlaceTest,
    ::testing::Values(
        KeepClearCase{"across the top left", {480, 640}, {{1, 1}, {2, 1}, {3, 1}}, {4, 1}},
        KeepClearCase{"down the left", {480, 640}, {{2, 0}, {2, 1}, {2, 2}}, {2, 3}},
        KeepClearCase{"across the whole top",
                      {480, 640},
                      {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}},
                      {13, 0}},
        KeepClearCase{"in the top right corner", {480, 640}, {{12, 0}, {13, 0}}, {14, 0}},
        KeepClearCase{"across the top left, wide", {1280, 720}, {{0, 2}, {1, 2}}, {2, 2}},
        KeepClearCase{"down the middle", {800, 600}, {{7, 0}, {7, 1}}, {7, 2}}));

}  // namespace
}  // namespace Tessarix
