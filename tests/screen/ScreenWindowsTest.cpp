// The buttons, the winner board and the board's geometry on the game screen.

#include <QToolButton>

#include "ScreenFixture.h"
#include "gui/DeviceFrame.h"
#include "gui/TitleStrip.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

class ScreenWindowsTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Start();
        ui->Main().EnableInput();
    }
    QWidget* Done() { return Screen().DoneButton().GetHandle(); }
    int MoveReadyCalls() const {
        return static_cast<int>(std::count(game.calls.begin(), game.calls.end(), "MoveReady"));
    }
};

TEST_F(ScreenWindowsTest, TheDoneButtonHandsTheMoveOverOnceAndThenTakesNoInput) {
    SetBoard({". . .", ". . .", ". . ."});
    SetRack("AB");
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(1, 1));
    QTest::mousePress(Done(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(Screen().DoneButton().IsPressed());
    EXPECT_EQ(MoveReadyCalls(), 0);
    QTest::mouseRelease(Done(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_FALSE(Screen().DoneButton().IsPressed());
    EXPECT_EQ(MoveReadyCalls(), 1);
    // The selection was cleared before the move went over.
    EXPECT_FALSE(Screen().TileSelection().Exists());

    // Until the game asks again, neither the button nor the tiles answer.
    Tap(Done(), QPoint(30, 30));
    Tap(RackWidget(), RackSlot(0));
    EXPECT_EQ(MoveReadyCalls(), 1);
    EXPECT_FALSE(Screen().TileSelection().Exists());
    EXPECT_EQ(Board()[1], ". A+ .");
}

TEST_F(ScreenWindowsTest, TheDoneButtonLeftByTheStylusOrTheFocusDoesNotClick) {
    QTest::mousePress(Done(), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(Done(), QPoint(-200, 30));
    EXPECT_FALSE(Screen().DoneButton().IsPressed());
    QTest::mouseRelease(Done(), Qt::LeftButton, {}, QPoint(-200, 30));

    QTest::mousePress(Done(), Qt::LeftButton, {}, QPoint(30, 30));
    application.Send(Done(), Message::KillFocus);
    EXPECT_FALSE(Screen().DoneButton().IsPressed());
    QTest::mouseRelease(Done(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(MoveReadyCalls(), 0);
}

TEST_F(ScreenWindowsTest, TheExchangeButtonShowsAndHidesTheExchangePanel) {
    QWidget* button = Screen().ExchangeButton().GetHandle();
    for (const bool shown : {true, false, true}) {
        Tap(button, QPoint(25, 30));
        EXPECT_EQ(Screen().ExchangeButton().IsPressed(), shown);
        EXPECT_EQ(PanelWidget()->isVisible(), shown);
    }
}

TEST_F(ScreenWindowsTest, TheWinnerBoardShowsOverTheGameAndItsOkLetsTheGameEnd) {
    WinnerBoard& winner = Screen().Winner();
    winner.SetResults("Ann", "Ann", "Bob", "120", "97");
    EXPECT_FALSE(winner.IsOpen());
    application.Send(nullptr, Message::ShowResults);
    EXPECT_TRUE(winner.IsOpen());
    EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
    QToolButton* ok = ui->Frame().Title()->OkButton();
    ASSERT_TRUE(ok->isVisible());

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(winner.IsOpen());
    EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
    EXPECT_FALSE(ok->isVisible());
    EXPECT_EQ(game.calls, std::vector<std::string>{"ResultsClosed"});
}

struct Geometry {
    QSize screen;
    int rows;
    int cell;
};

void PrintTo(const Geometry& g, std::ostream* out) {
    *out << g.screen.width() << "x" << g.screen.height() << " with " << g.rows << " rows";
}

class BoardGeometryTest : public ScreenWindowsTest,
                          public ::testing::WithParamInterface<Geometry> {};

TEST_P(BoardGeometryTest, TheBoardLiesBetweenTheStatusBarAndTheButtonsCentredAcross) {
    const Geometry g = GetParam();
    ui->Frame().resize(g.screen);
    SetBoard(std::vector<std::string>(static_cast<std::size_t>(g.rows),
                                      std::string(static_cast<std::size_t>(g.rows), '.')));
    FieldTable& board = Screen().BoardView();
    EXPECT_EQ(board.CellSize(), g.cell);
    const QRect rect = board.GetHandle()->geometry();
    EXPECT_EQ(rect.size(), QSize(g.cell * g.rows, g.cell * g.rows));
    const QRect status = Screen().StatusBar().GetHandle()->geometry();
    const QRect button = Screen().ExchangeButton().GetHandle()->geometry();
    EXPECT_GE(rect.top(), status.bottom());
    EXPECT_LE(rect.bottom(), button.top());
    EXPECT_LE(std::abs(rect.left() + rect.right() - ui->Main().GetHandle()->width()), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardGeometryTest,
                         ::testing::Values(Geometry{QSize(480, 640), 15, 28},
                                           Geometry{QSize(240, 320), 15, 14},
                                           Geometry{QSize(720, 960), 15, 42},
                                           // The Grand table does not fit at 28.
                                           Geometry{QSize(480, 640), 17, 25}));

}  // namespace
}  // namespace Tessarix
