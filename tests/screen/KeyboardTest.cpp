// The game played with keys on the real windows: the board's cursor, letters typed onto the
// board, Backspace, Escape and Enter, in both game languages, and the keys left alone when the
// game screen does not take them.

#include <QKeyEvent>
#include <QLineEdit>

#include "ScreenFixture.h"
#include "dialogs/SoftKeyboard.h"
#include "game/TurnEditor.h"

namespace Tessarix {
namespace {

class KeyboardTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Start();
        SetBoard({". . . . .",  //
                  ". C A T .",  //
                  ". . . . .",  //
                  ". . . . .",  //
                  ". . . . ."});
        SetRack("DOGS");
        ui->Main().EnableInput();
    }
    QWidget* Main() { return ui->Main().GetHandle(); }
    void Key(Qt::Key key) { QTest::keyClick(Main(), key); }
    // A key with its text as the system's layout gives it.
    void Typed(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(Main(), &press);
    }
    // The colour of the board view at a point of a square: the cursor's frame or not.
    QColor BoardPixel(int row, int column, int x, int y) {
        const int cell = Screen().BoardView().CellSize();
        return BoardWidget()->grab().toImage().pixelColor(column * cell + x, row * cell + y);
    }
    bool CursorFrameAt(int row, int column) {
        return BoardPixel(row, column, 1, Screen().BoardView().CellSize() / 2) ==
               QColor(200, 30, 30);
    }
};

TEST_F(KeyboardTest, ArrowsMoveAVisibleCursorAndLettersAreLaidFromIt) {
    EXPECT_FALSE(CursorFrameAt(2, 2));
    Key(Qt::Key_Down);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_TRUE(CursorFrameAt(3, 0));
    EXPECT_FALSE(CursorFrameAt(2, 2));

    Typed("d");
    Typed("o");
    Typed("G");
    EXPECT_EQ(Board()[3], "D+ O+ G+ . .");
    EXPECT_EQ(Rack(), "S");
    EXPECT_TRUE(CursorFrameAt(3, 3));
    EXPECT_TRUE(Screen().TileSelection().IsSelected(&Screen().BoardView(), 3, 2));
    EXPECT_TRUE(failures.empty());
}

TEST_F(KeyboardTest, SpaceTypesDownPastTilesAndBackspaceAndEscapeTakeTilesBack) {
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    Typed("s");
    Typed("o");
    EXPECT_EQ(Board()[0], ". . S+ . .");
    EXPECT_EQ(Board()[2], ". . O+ . .");
    EXPECT_EQ(Rack(), "DG");

    Key(Qt::Key_Backspace);
    EXPECT_EQ(Board()[2], ". . . . .");
    EXPECT_EQ(Rack(), "DGO");
    // A tile laid with the stylus goes back with the rest.
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(4, 4));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Board()[0], ". . . . .");
    EXPECT_EQ(Board()[4], ". . . . .");
    EXPECT_EQ(Rack(), "GOSD");
}

TEST_F(KeyboardTest, EnterIsDone) {
    Typed("d");
    Key(Qt::Key_Return);
    EXPECT_EQ(game.calls.back(), "MoveReady");
    // The move was handed over: keys move nothing until the game asks again.
    EXPECT_FALSE(BoardWidget()->isEnabled());
    Typed("o");
    EXPECT_EQ(Rack(), "OGS");
}

TEST_F(KeyboardTest, F2OpensTheExchangePanelWhereLettersGoAndEnterExchanges) {
    Typed("d");
    ASSERT_EQ(Board()[2], ". . D+ . .");
    Key(Qt::Key_F2);
    ASSERT_TRUE(PanelWidget()->isVisible());
    EXPECT_TRUE(Screen().ExchangeButton().IsPressed());
    // The first letter takes the tile laid on the board back, and may be that very tile.
    Typed("d");
    Typed("s");
    Typed("x");  // not in the rack
    EXPECT_EQ(Board()[2], ". . . . .");
    EXPECT_EQ(ExchangePanel(), "DS");
    EXPECT_EQ(Rack(), "OG");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(ExchangePanel(), "D");
    EXPECT_EQ(Rack(), "OGS");
    Key(Qt::Key_Return);
    EXPECT_EQ(game.calls.back(), "MoveReady");
    EXPECT_EQ(Screen().ExchangePanel().ExchangeList(), u"D");
}

TEST_F(KeyboardTest, EscapeClosesTheExchangePanelWithItsTilesBackInTheRack) {
    SetRack("DO*");
    Key(Qt::Key_F2);
    Typed("*");
    Typed("o");
    EXPECT_EQ(ExchangePanel(), "*O");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(PanelWidget()->isVisible());
    EXPECT_FALSE(Screen().ExchangeButton().IsPressed());
    EXPECT_EQ(ExchangePanel(), "");
    EXPECT_EQ(Rack(), "D*O");
    // F2 twice shows and hides it; letters are laid on the board again.
    Key(Qt::Key_F2);
    Key(Qt::Key_F2);
    EXPECT_FALSE(PanelWidget()->isVisible());
    Typed("o");
    EXPECT_EQ(Board()[2], ". . O+ . .");
}

TEST_F(KeyboardTest, KeysAreLeftToATextFieldAndToModifiedCombinations) {
    QLineEdit field(&ui->Frame());
    field.show();
    QApplication::setActiveWindow(&ui->Frame());
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    QTest::keyClicks(&field, "dog");
    EXPECT_EQ(field.text(), "dog");
    field.hide();
    QTest::keyClick(Main(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Rack(), "DOGS");
    EXPECT_EQ(Board()[2], ". . . . .");
}

TEST_F(KeyboardTest, KeysAreLeftAloneWhileAWindowCoversTheGame) {
    ui->About().Open();
    ASSERT_TRUE(ui->About().IsOpen());
    QTest::keyClick(&ui->Frame(), Qt::Key_D, Qt::NoModifier);
    QTest::keyClick(ui->About().GetHandle(), Qt::Key_O, Qt::NoModifier);
    EXPECT_EQ(Rack(), "DOGS");
    EXPECT_EQ(Board()[2], ". . . . .");
}

TEST_F(KeyboardTest, ALetterTheRackLacksTakesAJokerAndASettledJokersLetterTakesItBack) {
    SetBoard({". . .",  //
              ". e .",  //
              ". . ."});
    SetRack("E*");
    Typed("e");
    EXPECT_EQ(Board()[1], ". E! .");
    EXPECT_EQ(Rack(), "**");
    Typed("x");
    EXPECT_EQ(Board()[1], ". E! x+");
    EXPECT_EQ(Rack(), "*");
    EXPECT_FALSE(Screen().JokerBox().IsOpen());
}

class RussianKeyboardTest : public KeyboardTest {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Install();
        install.Write("settings.ini",
                      "FirstPlayer=human\nFirstPlayerName=1.human\nSecondPlayer=computer\n"
                      "SecondPlayerName=2.computer\nLanguage=russian\nInterfaceLanguage=russian\n"
                      "AmountLettersInPool=1\nTable=\nDifficult=2\nAmountLettersInHand=7\n"
                      "UseCustomDictionary=1\n");
        installed = true;
        Start("russian");
        control->GameBoard().Assign(
            TestSupport::MakeBoard({". . .", ". . .", ". . ."}, LetterSet::Russian()));
        Screen().BoardView().Relayout();
        SetRack("\xC4\xCE\xCC");  // Д О М in Windows-1251
        ui->Main().EnableInput();
    }
};

TEST_F(RussianKeyboardTest, RussianLettersFromTheSystemLayoutAreLaid) {
    Key(Qt::Key_Left);
    Typed(QString::fromUtf8("д"));
    Typed(QString::fromUtf8("О"));
    Typed(QString::fromUtf8("м"));
    // The rack is empty: nothing more is laid.
    Typed("d");
    EXPECT_EQ(TestSupport::BoardRows(control->GameBoard().Snapshot(), LetterSet::Russian())[1],
              "Д+ О+ М+");
    EXPECT_EQ(Rack(), "");
}

TEST_F(RussianKeyboardTest, ALatinLayoutTypesTheRussianLetterPrintedOnTheSameKey) {
    Key(Qt::Key_Left);
    Typed("l");  // Д
    Typed("J");  // О
    Typed("v");  // М
    EXPECT_EQ(TestSupport::BoardRows(control->GameBoard().Snapshot(), LetterSet::Russian())[1],
              "Д+ О+ М+");
    EXPECT_EQ(Rack(), "");
}

TEST(RussianAtLatinKey, FollowsTheOnScreenKeyboardRowForRow) {
    const std::pair<const char*, const char*> cases[] = {
        {"q", "Й"}, {"P", "З"}, {"[", "Х"}, {"{", "Х"}, {"]", "Ъ"},  {"}", "Ъ"},
        {"a", "Ф"}, {";", "Ж"}, {":", "Ж"}, {"'", "Э"}, {"\"", "Э"}, {"z", "Я"},
        {"m", "Ь"}, {",", "Б"}, {"<", "Б"}, {".", "Ю"}, {">", "Ю"}};
    for (const auto& [latin, russian] : cases) {
        EXPECT_EQ(SoftKeyboard::RussianAtLatinKey(QChar(latin[0])), QString::fromUtf8(russian))
            << latin;
    }
    for (const char other : {'1', '/', '`', ' ', '-'})
        EXPECT_TRUE(SoftKeyboard::RussianAtLatinKey(QChar(other)).isNull()) << other;
    // Every Russian key is reached from one Latin key.
    QString reached;
    for (const char latin : std::string("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,."))
        reached += SoftKeyboard::RussianAtLatinKey(QChar(latin));
    EXPECT_EQ(reached, QString::fromUtf8("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ"));
}

}  // namespace
}  // namespace Tessarix
