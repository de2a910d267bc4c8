// The device frame: screen metrics, resizing, full-screen windows, the OK button, help and the
// keyboard slot.

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "TestWindows.h"
#include "gui/Application.h"
#include "gui/DeviceFrame.h"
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
    WorkAreaRoot() : TestRoot(QRect(0, 0, 480, 540)) {}

protected:
    QRect ComputePixelRect() const override {
        const ScreenMetrics& m = CurrentMetrics();
        return QRect(0, m.workAreaTop, m.screenWidth, m.fullScreenHeight);
    }
};

class Board : public FullScreenWindow {
public:
    explicit Board(Window* main) : FullScreenWindow(main, "TessarixWinnerBoard", "Vellora") {}
    void HandleMessage(int code, WParam wParam, LParam) override {
        codes.push_back(code);
        if (code == Message::Command && LowWord(wParam) == IdOk) Close();
    }
    std::vector<int> codes;
};

class DeviceFrameTest : public ::testing::Test {
protected:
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
    WorkAreaRoot root;
    RecordingWindow button{&root, QRect(10, 470, 52, 65)};  // a game-screen button
    Board board{&root};
};

TEST_F(DeviceFrameTest, TheClientAreaIsTheScreenAndAResizeLaysTheRootOut) {
    EXPECT_EQ(frame.size(), QSize(480, 640));
    EXPECT_EQ(CurrentMetrics(), ScreenMetrics{});
    EXPECT_EQ(root.GetHandle()->geometry(), QRect(0, 50, 480, 540));
    const int before = root.relayouts;

    frame.resize(720, 960);
    QCoreApplication::processEvents();

    EXPECT_EQ(CurrentMetrics().fullScreenHeight, 810);
    EXPECT_EQ(root.relayouts, before + 1);
    EXPECT_EQ(root.GetHandle()->geometry(), QRect(0, 75, 720, 810));
    EXPECT_EQ(frame.Title()->geometry(), QRect(0, 0, 720, 75));
    EXPECT_EQ(frame.MenuBarArea(), QRect(0, 885, 720, 75));
}

TEST_F(DeviceFrameTest, AFullScreenWindowCoversWorkAreaAndMenuBarUntilItsOkButton) {
    board.Show();
    EXPECT_FALSE(board.IsOpen());
    EXPECT_EQ(board.FindByHandle(board.GetHandle()), nullptr);

    board.Open();
    EXPECT_TRUE(board.IsOpen());
    EXPECT_EQ(board.GetHandle()->geometry(), frame.FullScreenArea());
    EXPECT_FALSE(root.GetHandle()->isEnabled());
    EXPECT_EQ(frame.DoneButtonOwner(), board.GetHandle());
    EXPECT_TRUE(frame.Title()->OkButton()->isVisible());

    QTest::mouseClick(frame.Title()->OkButton(), Qt::LeftButton);

    EXPECT_EQ(board.codes, std::vector<int>{Message::Command});
    EXPECT_FALSE(board.IsOpen());
    EXPECT_TRUE(root.GetHandle()->isEnabled());
    EXPECT_FALSE(frame.Title()->OkButton()->isVisible());
}

TEST_F(DeviceFrameTest, AnOpenFullScreenWindowTakesTheStylusFromTheWindowsBelow) {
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
    EXPECT_EQ(root.Codes(), std::vector<int>{Message::Help});
}

TEST_F(DeviceFrameTest, TheKeyboardRisesOverTheBottomOfTheWorkArea) {
    auto* keyboard = new QWidget;
    keyboard->setFixedHeight(120);
    frame.SetKeyboard(keyboard);
    EXPECT_FALSE(frame.KeyboardRaised());
    frame.RaiseKeyboard();
    EXPECT_TRUE(frame.KeyboardRaised());
    EXPECT_EQ(keyboard->geometry(), QRect(0, 50 + 540 - 120, 480, 120));
    frame.LowerKeyboard();
    EXPECT_FALSE(frame.KeyboardRaised());
}

TEST_F(DeviceFrameTest, ClosingTheFrameDestroysTheRoot) {
    bool destroyed = false;
    application.SetRoute(Message::Destroy, [&](WindowHandle handle, WParam, LParam) {
        destroyed = handle == root.GetHandle();
    });
    frame.close();
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace GuiPrimitives
