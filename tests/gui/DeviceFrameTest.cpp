// The device frame: screen metrics, resizing, full-screen windows, the OK button, help and the
// keyboard slot.

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "TestWindows.h"
#include "gui/Application.h"
#include "gui/DeviceFrame.h"
#include "gui/FrameLayout.h"
#include "gui/FullScreenWindow.h"
#include "gui/ScreenMetrics.h"
#include "gui/TitleStrip.h"

namespace GuiPrimitives {
namespace {

using TestSupport::RecordingWindow;
using TestSupport::TestRoot;

// A root that covers the work area, as the main window does.
class WorkAreaRoot : public TestRoot {
public:
    // The size handed to TestRoot is that of the default work area; where the root really lies
    // comes from ComputePixelRect below.
    WorkAreaRoot() : TestRoot(QRect(0, 0, 480, 540)) {}

protected:
    // Reads the current metrics on each call, so a layout after a resize gives the new place: (0,
    // 50, 480, 540) on the default screen, (0, 75, 720, 810) at 720 x 960.
    QRect ComputePixelRect() const override {
        const ScreenMetrics& m = CurrentMetrics();
        return QRect(0, m.workAreaTop, m.screenWidth, m.fullScreenHeight);
    }
};

// A full-screen window that logs each message code and closes itself on OK, so a test can tell
// what reached it and in what order.
class Board : public FullScreenWindow {
public:
    explicit Board(Window* main) : FullScreenWindow(main, "TessarixWinnerBoard", "Vellora") {}
    // The code is stored before Close, so the closing command is in the log too. Only the low word
    // is compared with IdOk; the high word may hold anything.
    void HandleMessage(int code, WParam wParam, LParam) override {
        codes.push_back(code);
        if (code == Message::Command && LowWord(wParam) == IdOk) Close();
    }
    std::vector<int> codes;
};

class DeviceFrameTest : public ::testing::Test {
protected:
    // The order matters: the button needs the root's handle as its parent, so the root is created
    // first. The board is added after the button, which makes the button the first to be asked
    // about a stylus message.
    void SetUp() override {
        application.SetRoot(&root);
        root.Create(&frame);
        button.Create(root.GetHandle());
        root.AddChild(&button);
        board.CreateOnFrame();
        root.AddChild(&board);
        frame.show();
    }

    Application application;
    DeviceFrame frame{"Vellora"};
    // Declared before the button and the board because both hold a pointer to it; members are
    // destroyed in reverse order, so the root outlives them.
    WorkAreaRoot root;
    RecordingWindow button{&root, QRect(10, 470, 52, 65)};  // a game-screen button
    Board board{&root};
};

TEST_F(DeviceFrameTest, TheClientAreaIsTheScreenAndAResizeLaysTheRootOut) {
    EXPECT_EQ(frame.size(), QSize(480, 640));
    EXPECT_EQ(CurrentMetrics(), ScreenMetrics{});
    EXPECT_EQ(root.GetHandle()->geometry(), QRect(0, 50, 480, 540));
    // Showing the frame may already have laid the root out, so the test counts from here instead
    // of from zero.
    const int before = root.relayouts;

    frame.resize(720, 960);
    QCoreApplication::processEvents();

    // Everything grows by 960 / 640 = 1.5: the work area from 540 to 810, the title from 50 to 75.
    // The menu bar then starts at 75 + 810 = 885 and ends at 960.
    EXPECT_EQ(CurrentMetrics().fullScreenHeight, 810);
    EXPECT_EQ(root.relayouts, before + 1);
    EXPECT_EQ(root.GetHandle()->geometry(), QRect(0, 75, 720, 810));
    EXPECT_EQ(frame.Title()->geometry(), QRect(0, 0, 720, 75));
    EXPECT_EQ(frame.MenuBarArea(), QRect(0, 885, 720, 75));
}

TEST_F(DeviceFrameTest, AFullScreenWindowCoversWorkAreaAndMenuBarUntilItsOkButton) {
    board.Show();
    // Show alone does not open the board, and a window that is not open cannot be found by its
    // handle.
    EXPECT_FALSE(board.IsOpen());
    EXPECT_EQ(board.FindByHandle(board.GetHandle()), nullptr);

    board.Open();
    EXPECT_TRUE(board.IsOpen());
    EXPECT_EQ(board.GetHandle()->geometry(), frame.FullScreenArea());
    EXPECT_FALSE(root.GetHandle()->isEnabled());
    EXPECT_EQ(frame.DoneButtonOwner(), board.GetHandle());
    EXPECT_TRUE(frame.Title()->OkButton()->isVisible());

    // The OK button's click arrives at the board as Command with IdOk, and the board's own handler
    // closes it. Closing must also enable the root again and hide the button, or the player would
    // be left with a dead main window.
    QTest::mouseClick(frame.Title()->OkButton(), Qt::LeftButton);

    EXPECT_EQ(board.codes, std::vector<int>{Message::Command});
    EXPECT_FALSE(board.IsOpen());
    EXPECT_TRUE(root.GetHandle()->isEnabled());
    EXPECT_FALSE(frame.Title()->OkButton()->isVisible());
}

TEST_F(DeviceFrameTest, AnOpenFullScreenWindowTakesTheStylusFromTheWindowsBelow) {
    // The root and the open board both start at (0, 50) in the frame, so (30, 500) is the same
    // spot in either widget. It lies inside the button, which spans x 10 to 62 and y 470 to 535.
    QTest::mousePress(root.GetHandle(), Qt::LeftButton, {}, QPoint(30, 500));
    EXPECT_EQ(button.Codes(), std::vector<int>{Message::LButtonDown});
    button.received.clear();
    board.Open();
    // The button is asked first, but it lies under the open board.
    QTest::mousePress(board.GetHandle(), Qt::LeftButton, {}, QPoint(30, 500));
    EXPECT_TRUE(button.received.empty());
    EXPECT_EQ(board.codes, std::vector<int>{Message::LButtonDown});
}

TEST_F(DeviceFrameTest, HelpGoesToTheTopmostOpenWindow) {
    frame.RequestHelp();
    EXPECT_EQ(root.Codes(), std::vector<int>{Message::Help});
    board.Open();
    QTest::mouseClick(frame.Title()->HelpButton(), Qt::LeftButton);
    EXPECT_EQ(board.codes, std::vector<int>{Message::Help});
    // Still the single Help from before the board opened: the second request was not passed on to
    // the root as well.
    EXPECT_EQ(root.Codes(), std::vector<int>{Message::Help});
}

TEST_F(DeviceFrameTest, TheKeyboardRisesOverTheBottomOfTheWorkArea) {
    auto* keyboard = new QWidget;
    keyboard->setFixedHeight(120);
    frame.SetKeyboard(keyboard);
    // Handing over the keyboard does not raise it. Once raised it keeps its own height of 120 and
    // ends where the work area ends, at 590, leaving the menu bar free.
    EXPECT_FALSE(frame.KeyboardRaised());
    frame.RaiseKeyboard();
    EXPECT_TRUE(frame.KeyboardRaised());
    EXPECT_EQ(keyboard->geometry(), QRect(0, 50 + 540 - 120, 480, 120));
    frame.LowerKeyboard();
    EXPECT_FALSE(frame.KeyboardRaised());
}

// Where the handheld layout ends: narrower than 600 pixels, or taller than wide.
TEST(FrameLayoutTest, OnlyAWideWindowIsADesktopWindow) {
    // The cases sit on both limits: 599 is one pixel too narrow, a square of 800 still counts as
    // handheld, and 600 x 599 is just wide enough and just wider than tall.
    const struct {
        QSize size;
        bool desktop;
    } cases[] = {{{480, 640}, false}, {{599, 400}, false}, {{720, 960}, false},
                 {{800, 800}, false}, {{600, 599}, true},  {{1280, 720}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsDesktopSize(c.size), c.desktop) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(LayOutFrame(c.size, 40).panel.isEmpty(), !c.desktop);
    }
    // The handheld layout is the handheld's metrics, whatever the bar height asked.
    EXPECT_EQ(LayOutFrame({480, 640}, 40).metrics, MetricsForClientSize(480, 640));
}

TEST(FrameLayoutTest, TheDesktopColumnHoldsTheCanvasAtFullHeightAndThePanelTheRest) {
    // The two bars of 40 leave 720 - 80 = 640 for the column. Its width is 568.9, taken as 569,
    // and the panel gets 1280 - 569 = 711. The full-screen area adds the menu bar to the height:
    // 640 + 40 = 680.
    const FrameLayout wide = LayOutFrame({1280, 720}, 40);
    EXPECT_EQ(wide.title, QRect(0, 0, 1280, 40));
    EXPECT_EQ(wide.menuBar, QRect(0, 680, 1280, 40));
    EXPECT_EQ(wide.workArea, QRect(0, 40, 569, 640));  // 640 x 480 / 540, rounded up
    EXPECT_EQ(wide.panel, QRect(569, 40, 711, 640));
    EXPECT_EQ(wide.fullScreen, QRect(0, 40, 1280, 680));
    // The canvas fills the column's height, and every scale of the game screen agrees.
    EXPECT_EQ(DesignCanvas(wide.metrics).height(), 640);
    // The tolerance allows for whole pixels: 569 / 480 is 1.1854 while 640 / 540 is 1.1852.
    EXPECT_NEAR(FitScale(wide.metrics), CanvasScale(wide.metrics), 0.002);
    // Too narrow for both: the panel keeps its least width, the column gives way.
    const FrameLayout narrow = LayOutFrame({700, 650}, 40);
    // At 700 x 650 the height between the bars is 570, for which the canvas would want about 507
    // pixels of width and leave the panel only 193.
    EXPECT_EQ(narrow.panel.width(), kMinPanelWidth);
    EXPECT_EQ(narrow.workArea.width(), 700 - kMinPanelWidth);
}

TEST_F(DeviceFrameTest, AWideFrameLaysOutTheColumnThePanelAndTheWindowsBesideTheBoard) {
    auto* panel = new QWidget;
    frame.SetSidePanel(panel);
    EXPECT_TRUE(panel->isHidden());
    frame.resize(1280, 720);
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame.IsDesktop());
    const QRect work = frame.WorkArea();
    EXPECT_EQ(root.GetHandle()->geometry(), work);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->geometry(), frame.PanelArea());
    // QRect::right() is the last column inside the rectangle, so one more is the first column of
    // the panel: no gap and no overlap.
    EXPECT_EQ(panel->geometry().left(), work.right() + 1);
    EXPECT_EQ(frame.Title()->width(), 1280);

    // A full-screen window covers the whole width; one beside the board only the panel.
    board.Open();
    EXPECT_EQ(board.GetHandle()->geometry(), frame.FullScreenArea());
    board.Close();
    // Changed while the board is closed; the next Open places it by the new setting.
    board.SetBesideBoard(true);
    board.Open();
    EXPECT_EQ(board.GetHandle()->geometry(), frame.PanelArea());
    board.Close();

    // Back to the handheld's shape: no panel, the window over everything again.
    frame.resize(480, 640);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(CurrentMetrics(), ScreenMetrics{});
    // The board is still set to lie beside the board of the game, but without a panel it falls
    // back to the full-screen area, 540 + 50 = 590 high.
    board.Open();
    EXPECT_EQ(board.GetHandle()->geometry(), QRect(0, 50, 480, 590));
}

TEST_F(DeviceFrameTest, AWideFrameRaisesTheKeyboardOnlyWhenAskedAndOverThePanel) {
    auto* keyboard = new QWidget;
    keyboard->setFixedHeight(120);
    frame.SetKeyboard(keyboard);
    frame.SetSidePanel(new QWidget);
    frame.resize(1280, 720);
    QCoreApplication::processEvents();
    frame.RaiseKeyboard();
    // In the desktop layout a request to raise the keyboard has no effect until
    // SetKeyboardOnDesktop allows it.
    EXPECT_FALSE(frame.KeyboardRaised());
    frame.SetKeyboardOnDesktop(true);
    frame.RaiseKeyboard();
    ASSERT_TRUE(frame.KeyboardRaised());
    const QRect panel = frame.PanelArea();
    EXPECT_EQ(keyboard->geometry(), QRect(panel.x(), panel.bottom() + 1 - 120, panel.width(), 120));
    EXPECT_FALSE(keyboard->geometry().intersects(frame.WorkArea()));
    // Turned off again: a resize takes it down.
    frame.SetKeyboardOnDesktop(false);
    // 1300 x 720 is still a desktop size, so it is the setting and not a change of layout that
    // takes the keyboard down.
    frame.resize(1300, 720);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.KeyboardRaised());
}

TEST_F(DeviceFrameTest, ClosingTheFrameDestroysTheRoot) {
    bool destroyed = false;
    // The handle is compared inside the route, while the message is being handled; a Destroy for
    // some other window would not satisfy the test.
    application.SetRoute(Message::Destroy, [&](WindowHandle handle, WParam, LParam) {
        destroyed = handle == root.GetHandle();
    });
    frame.close();
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace GuiPrimitives
