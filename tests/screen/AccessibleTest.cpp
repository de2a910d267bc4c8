// What a screen reader reads on the game screen, asked through Qt's accessibility as a screen
// reader asks: the board's squares, the rack, the exchange panel, the buttons and the status bar.

#include <QAccessible>
#include <QKeyEvent>

#include "ScreenFixture.h"

namespace Tessarix {
namespace {

// Puts a 3 by 3 board and a three-tile rack on the screen. Each kind of bonus square occurs once,
// and the letters stand on plain or start squares, so every part of a square's spoken name can be
// checked.
class AccessibleTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Start();
        // The second grid holds the square kinds, as the names expected below show: 1 plain, 2 and
        // 3 double and triple letter, 4 and 5 double and triple word, 6 the start. A lower-case
        // letter on the board is a joker standing for that letter.
        SetBoard({". . .",  //
                  ". C .",  //
                  ". a ."},
                 {"2 1 3",  //
                  "1 6 1",  //
                  "4 1 5"});
        // The star is a joker.
        SetRack("AT*");
        ui->Main().EnableInput();
    }
    static QString Text(QWidget* widget, QAccessible::Text kind = QAccessible::Name) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        // A widget without an interface yields "(none)", so the comparison fails with a readable
        // text instead of following a null pointer.
        return face ? face->text(kind) : QString("(none)");
    }
    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(BoardWidget()); }
    // Squares are numbered row by row from 0: on this board index 7 is 2 * 3 + 1, which is row 3,
    // column B.
    QString SquareName(int index) {
        QAccessibleInterface* square = Board()->child(index);
        return square ? square->text(QAccessible::Name) : QString("(none)");
    }
};

TEST_F(AccessibleTest, TheBoardIsATableOfNamedSquares) {
    QAccessibleInterface* board = Board();
    // Stops the test here, since everything below goes through this pointer.
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "board");
    ASSERT_EQ(board->childCount(), 9);
    const std::pair<int, const char*> squares[] = {
        {0, "row 1, column A, double letter, empty"}, {1, "row 1, column B, empty"},
        {2, "row 1, column C, triple letter, empty"}, {4, "row 2, column B, start, C"},
        {6, "row 3, column A, double word, empty"},   {7, "row 3, column B, A, joker"},
        {8, "row 3, column C, triple word, empty"},
    };
    for (const auto& [index, name] : squares) {
        EXPECT_EQ(SquareName(index), name) << index;
        EXPECT_EQ(board->child(index)->role(), QAccessible::Cell);
        // Child and index must lead back to each other, and each square must name the board as its
        // parent, or a reader could not move through the table.
        EXPECT_EQ(board->indexOfChild(board->child(index)), index);
        EXPECT_EQ(board->child(index)->parent(), board);
    }
    // The same square is the same interface each time; its rectangle is on the view.
    EXPECT_EQ(board->child(3), board->child(3));
    const int cell = Screen().BoardView().CellSize();
    // Index 5 is row 2, column C, so its corner lies two cells right and one cell down.
    // Accessibility rectangles are in screen coordinates, hence mapToGlobal.
    EXPECT_EQ(board->child(5)->rect(),
              QRect(BoardWidget()->mapToGlobal(QPoint(2 * cell, cell)), QSize(cell, cell)));
    // The reverse way: the screen point in the middle of the square must find that same square.
    EXPECT_EQ(
        board->childAt(board->child(5)->rect().center().x(), board->child(5)->rect().center().y()),
        board->child(5));
}

TEST_F(AccessibleTest, TheCursorSquareIsTheBoardsFocusAndValueAndFollowsTheKeys) {
    QAccessibleInterface* board = Board();
    // The cursor begins on the start square, index 4.
    EXPECT_EQ(board->focusChild(), board->child(4));
    QTest::keyClick(ui->Main().GetHandle(), Qt::Key_Left);
    EXPECT_EQ(board->focusChild(), board->child(3));
    EXPECT_TRUE(board->child(3)->state().focused);
    EXPECT_FALSE(board->child(4)->state().focused);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, "t");
    // sendEvent delivers at once, so the new name can be read on the next line. The T lands on
    // square 3, and the cursor then skips the C on 4 and stops on 5.
    QApplication::sendEvent(ui->Main().GetHandle(), &typed);
    EXPECT_EQ(SquareName(3), "row 2, column A, T, laid this turn");
    QKeyEvent joker(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    // The cursor went on past C to the end of the row.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Left})
        QTest::keyClick(ui->Main().GetHandle(), key);
    // The rack holds no X, so the joker is laid as one. The cursor then passes the joker on 7 and
    // rests on 8, the square the value names below.
    QApplication::sendEvent(ui->Main().GetHandle(), &joker);
    EXPECT_EQ(SquareName(6), "row 3, column A, double word, X, joker, laid this turn");
    EXPECT_EQ(board->text(QAccessible::Value), "cursor: row 3, column C, triple word, empty");
}

TEST_F(AccessibleTest, TheRackTheExchangePanelTheButtonsAndTheStatusBarAreNamed) {
    EXPECT_EQ(Text(RackWidget()), "rack: A, T, joker");
    EXPECT_EQ(Text(PanelWidget()), "exchange: empty");
    // After F2 a typed tile goes to the exchange panel and not to the board; the joker is chosen
    // by the text "*" alone, as the key code is unknown.
    QTest::keyClick(ui->Main().GetHandle(), Qt::Key_F2);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "*");
    QApplication::sendEvent(ui->Main().GetHandle(), &typed);
    EXPECT_EQ(Text(RackWidget()), "rack: A, T");
    EXPECT_EQ(Text(PanelWidget()), "exchange: joker");

    EXPECT_EQ(Text(Screen().DoneButton().GetHandle()), "Done");
    EXPECT_EQ(Text(Screen().ExchangeButton().GetHandle()), "exchange");
    QAccessibleInterface* done =
        QAccessible::queryAccessibleInterface(Screen().DoneButton().GetHandle());
    EXPECT_EQ(done->role(), QAccessible::Button);

    // The bar is filled by hand, without a game being played.
    Screen().StatusBar().SetCaptions("Anna : 12", "Computer : 30");
    Screen().StatusBar().SetGameShown(true);
    // True marks the second player as the one to move, so "(to move)" follows the computer's
    // caption.
    Screen().StatusBar().SetTurnFlag(true);
    Screen().StatusBar().SetBagCount(45);
    QWidget* status = Screen().StatusBar().GetHandle();
    // The name stays constant while the changing content is in the value.
    EXPECT_EQ(Text(status), "status");
    EXPECT_EQ(Text(status, QAccessible::Value), "Anna : 12, Computer : 30 (to move), bag: 45");
}

// Has no SetUp of its own, because the test must choose the language when it calls Start.
class AccessibleRussianTest : public TestSupport::ScreenFixture {};

TEST_F(AccessibleRussianTest, NamesAreInTheInterfaceLanguage) {
    Start("russian");
    // Two squares are enough: square 0 is empty with a double word, so the name checked below
    // covers row, column, bonus and emptiness in Russian.
    SetBoard({". C"}, {"4 1"});
    SetRack("A*");
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(BoardWidget());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), QString::fromUtf8("поле"));
    EXPECT_EQ(board->child(0)->text(QAccessible::Name),
              QString::fromUtf8("ряд 1, столбец A, удвоение слова, пусто"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(RackWidget())->text(QAccessible::Name),
              QString::fromUtf8("подставка: A, джокер"));
}

}  // namespace
}  // namespace Tessarix
