// The buttons, the winner board and the board's geometry on the game screen.

#include <QToolButton>

#include "ScreenFixture.h"
#include "gui/DeviceFrame.h"
#include "gui/TitleStrip.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

// Checks the windows of the game screen over a controller that only records its calls, so whatever
// changes on the screen comes from the windows themselves. SetUp enables input by hand, as no game
// is running to ask for a move. The button tests press and release the stylus and then look at the
// recorded calls; the geometry tests resize the frame, lay out a board and compare the rectangles
// of the windows. The two parameterised fixtures at the end inherit the same set-up and repeat one
// check for several window sizes.
class ScreenWindowsTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Start();
        ui->Main().EnableInput();
    }
    QWidget* Done() { return Screen().DoneButton().GetHandle(); }
    // Counts the moves handed over. The recorder keeps call names in order, so a second hand-over
    // shows as a second entry.
    int MoveReadyCalls() const {
        return static_cast<int>(std::count(game.calls.begin(), game.calls.end(), "MoveReady"));
    }
};

TEST_F(ScreenWindowsTest, TheDoneButtonHandsTheMoveOverOnceAndThenTakesNoInput) {
    SetBoard({". . .", ". . .", ". . ."});
    SetRack("AB");
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(1, 1));
    // Press and release are sent apart to show that the press only draws the button down and that
    // the release is what hands the move over.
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
    // The plus sign marks a tile laid but not settled. It stays that way because the recording
    // controller judges no move.
    EXPECT_EQ(Board()[1], ". A+ .");
}

TEST_F(ScreenWindowsTest, TheDoneButtonLeftByTheStylusOrTheFocusDoesNotClick) {
    QTest::mousePress(Done(), Qt::LeftButton, {}, QPoint(30, 30));
    // A point left of the button, outside its area. Leaving must raise the button, and the release
    // out there must not count as a click.
    QTest::mouseMove(Done(), QPoint(-200, 30));
    EXPECT_FALSE(Screen().DoneButton().IsPressed());
    QTest::mouseRelease(Done(), Qt::LeftButton, {}, QPoint(-200, 30));

    QTest::mousePress(Done(), Qt::LeftButton, {}, QPoint(30, 30));
    // The focus is lost in the middle of a press. The release that follows is inside the button,
    // yet it must do nothing, since the press was already dropped.
    application.Send(Done(), Message::KillFocus);
    EXPECT_FALSE(Screen().DoneButton().IsPressed());
    QTest::mouseRelease(Done(), Qt::LeftButton, {}, QPoint(30, 30));
    // One check covers both attempts, because the count would keep a call made by either.
    EXPECT_EQ(MoveReadyCalls(), 0);
}

TEST_F(ScreenWindowsTest, TheExchangeButtonShowsAndHidesTheExchangePanel) {
    QWidget* button = Screen().ExchangeButton().GetHandle();
    // The third tap shows that the button goes on toggling after a full round.
    for (const bool shown : {true, false, true}) {
        Tap(button, QPoint(25, 30));
        EXPECT_EQ(Screen().ExchangeButton().IsPressed(), shown);
        EXPECT_EQ(PanelWidget()->isVisible(), shown);
    }
}

TEST_F(ScreenWindowsTest, TheWinnerBoardShowsOverTheGameAndItsOkLetsTheGameEnd) {
    WinnerBoard& winner = Screen().Winner();
    winner.SetResults("Ann", "Ann", "Bob", "120", "97");
    // Filling in the results does not open the board; the message below does.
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
    // The whole list is compared, so closing the board must be reported once and nothing else may
    // have been called.
    EXPECT_EQ(game.calls, std::vector<std::string>{"ResultsClosed"});
}

// On a wide window the winner board's picture keeps its shape in the middle, and the names stay
// on its card: no dark text pixel left of the picture.
TEST_F(ScreenWindowsTest, TheWinnerBoardKeepsItsPicturesShapeOnAWideWindow) {
    ui->Frame().resize(1280, 720);
    QCoreApplication::processEvents();
    WinnerBoard& winner = Screen().Winner();
    winner.SetResults("Ann", "Ann", "Bob", "120", "97");
    application.Send(nullptr, Message::ShowResults);
    ASSERT_TRUE(winner.IsOpen());
    const QImage image = winner.GetHandle()->grab().toImage();
    const int height = image.height();
    // The picture is 480 by 540 by design and is scaled by height. A grab 1280 wide and 675 high
    // gives a picture 600 wide, with its left edge at (1280 - 600) / 2 = 340.
    const int pictureWidth = height * 480 / 540;
    const int pictureLeft = (image.width() - pictureWidth) / 2;
    // Starts beyond any pixel, so if no text is found the first check below fails.
    int leftmostText = image.width();
    // The band where the names stand, scaled like the picture: at a height of 675 it runs from row
    // 100 to row 211.
    for (int y = height * 80 / 540; y < height * 170 / 540; ++y) {
        for (int x = 0; x < image.width() / 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < 90) {
                leftmostText = std::min(leftmostText, x);
                // The scan goes from the left, so the first dark pixel of a row is its leftmost
                // and the rest can be skipped.
                break;
            }
        }
    }
    EXPECT_LT(leftmostText, image.width() / 2);  // the names are drawn
    EXPECT_GT(leftmostText, pictureLeft);
    // The text must begin within the first eighth of the picture: between 340 and 415 in the
    // example above.
    EXPECT_LT(leftmostText, pictureLeft + pictureWidth / 8);
}

// One case: the window's size, the rows of a square board (its columns too), and the cell size in
// pixels expected there.
struct Geometry {
    QSize screen;
    int rows;
    int cell;
};

// GoogleTest calls this to name a case in its messages, as in "480x640 with 15 rows". It is found
// through the namespace of Geometry and has to stay in it.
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
    // QRect's right() is the last pixel inside, so a centred board sums to one less than the
    // width. A board of 420 in 480 runs from 30 to 449, which makes 479; hence the tolerance of 1.
    EXPECT_LE(std::abs(rect.left() + rect.right() - ui->Main().GetHandle()->width()), 1);
}

// The cell follows the window: 28 at 480 wide, 14 at half that size and 42 at one and a half
// times.
INSTANTIATE_TEST_SUITE_P(Screens, BoardGeometryTest,
                         ::testing::Values(Geometry{QSize(480, 640), 15, 28},
                                           Geometry{QSize(240, 320), 15, 14},
                                           Geometry{QSize(720, 960), 15, 42},
                                           // The Grand table does not fit at 28.
                                           Geometry{QSize(480, 640), 17, 25}));

class ScreenShapeTest : public ScreenWindowsTest, public ::testing::WithParamInterface<QSize> {};

// On a window of any shape the game screen keeps its proportions: the status bar, the rack and
// the buttons are their pictures' shapes, centred with the board; the rack's slots hold their
// tiles without wide gaps; everything stays inside the work area.
TEST_P(ScreenShapeTest, TheScreenKeepsItsProportionsAndSitsCentred) {
    const QSize size = GetParam();
    ui->Frame().resize(size);
    QCoreApplication::processEvents();
    SetBoard(std::vector<std::string>(15, std::string(15, '.')));
    const QRect work = ui->Main().GetHandle()->rect();
    const auto ratio = [](const QRect& r) { return double(r.width()) / r.height(); };
    // Twice the middle, which keeps half pixels in whole numbers. Differences between these values
    // are doubled as well, so the limit of 2 further down means one pixel.
    const auto centre = [](const QRect& r) { return r.left() + r.right(); };

    const QRect status = Screen().StatusBar().GetHandle()->geometry();
    const QRect rack = Screen().Rack().GetHandle()->geometry();
    const QRect exchange = Screen().ExchangeButton().GetHandle()->geometry();
    const QRect done = Screen().DoneButton().GetHandle()->geometry();
    const QRect panel = Screen().ExchangePanel().GetHandle()->geometry();
    const QRect board = Screen().BoardView().GetHandle()->geometry();
    for (const auto& [rect, design] :
         {std::pair{status, QSize(480, 30)}, std::pair{rack, QSize(282, 46)},
          std::pair{exchange, QSize(52, 65)}, std::pair{done, QSize(70, 68)},
          std::pair{panel, QSize(45, 300)}}) {
        // The shape may be off by 4 percent, which leaves room for rounding to whole pixels. For
        // the status bar the ratio is 16, give or take 0.64.
        EXPECT_NEAR(ratio(rect), double(design.width()) / design.height(),
                    0.04 * design.width() / design.height())
            << design.width() << "x" << design.height();
        EXPECT_TRUE(work.contains(rect)) << design.width() << "x" << design.height();
    }
    EXPECT_EQ(board.width(), board.height());
    for (const QRect& rect : {status, rack, board}) {
        EXPECT_LE(std::abs(centre(rect) - centre(work)), 2) << rect.x() << "," << rect.width();
    }
    // The buttons beside the rack, the exchange panel beside the board.
    EXPECT_LT(exchange.right(), rack.left());
    EXPECT_GT(done.left(), rack.right());
    // As on the design canvas, where the pair sits 9 of 480 left of the middle.
    const double offCentre = centre(exchange) + centre(done) - 2 * centre(work);
    // Dividing by the status bar's width takes out the scale, so one design figure serves large
    // and small windows.
    EXPECT_NEAR(offCentre / status.width(), -18.0 / 480, 6.0 / status.width());
    EXPECT_LT(panel.left(), board.left() + board.width() / 4);
    // The panel may not go further left than the status bar does. On a wide window this keeps it
    // with the centred screen and away from the window's edge.
    EXPECT_GE(panel.left(), work.width() / 2 - status.width() / 2);
    // Slots no farther apart than a tile and a third: the tiles fill the rack.
    const QRect slot0 = Screen().Rack().SlotRect(0);
    const QRect slot1 = Screen().Rack().SlotRect(1);
    EXPECT_LE(slot1.left() - slot0.left(), slot0.width() * 4 / 3);
    // Neighbouring slots may touch but not overlap. With slots 39 wide, the step from one to the
    // next lies between 39 and 52.
    EXPECT_GE(slot1.left() - slot0.left(), slot0.width());
    EXPECT_GE(board.top(), status.bottom());
    EXPECT_LE(board.bottom(), exchange.top());
}

// Upright, wide and square windows, so that height limits the layout in some cases and width in
// others.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values(QSize(480, 640), QSize(800, 600), QSize(1280, 720),
                                           QSize(1920, 1000), QSize(720, 960), QSize(480, 900),
                                           QSize(600, 600)));

}  // namespace
}  // namespace Tessarix
