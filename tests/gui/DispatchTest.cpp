// The one window procedure: who receives which message.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include <thread>

#include "TestWindows.h"
#include "gui/Application.h"
#include "gui/ScreenMetrics.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "support/TempDir.h"

namespace GuiPrimitives {
namespace {

using TestSupport::RecordingWindow;
using TestSupport::TestRoot;

// A root with two children that do not overlap, plus a stand-alone window for the menu bar's part.
// Each logs what it receives, so a test can check both who got a message and who did not.
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The metrics are shared by all windows. With the default ones design units equal pixels,
        // which the coordinates in these tests rely on.
        SetCurrentMetrics(ScreenMetrics{});
        application.SetRoot(&root);
        root.Create(nullptr);
        for (RecordingWindow* child : {&a, &b}) {
            // A child can only be created once the root has a handle, so root.Create comes before
            // this loop.
            child->Create(root.GetHandle());
            root.AddChild(child);
        }
        root.GetHandle()->show();
    }

    // A point of a child, in that child's coordinates, as the stylus would touch it.
    static QWidget* Widget(RecordingWindow& window) { return window.GetHandle(); }

    Application application;
    TestRoot root{QRect(0, 0, 480, 540)};
    RecordingWindow a{&root, QRect(10, 10, 100, 50), Qt::red};
    RecordingWindow b{&root, QRect(200, 10, 100, 50), Qt::blue};
    // Never created and not a child of the root: it gets messages only through SetActiveMenu.
    RecordingWindow menu{nullptr, QRect()};
};

// The release point is relative to b, whose corner is at (200, 10): (-140, 25) is (60, 35) in the
// root, which lies inside a.
TEST_F(DispatchTest, StylusMessagesGoToTheWindowUnderTheStylusNotToTheWidgetQtChose) {
    QTest::mousePress(Widget(b), Qt::LeftButton, {}, QPoint(5, 5));
    // Qt delivers the release to the pressed widget; the stylus is over `a` by then.
    QTest::mouseRelease(Widget(b), Qt::LeftButton, {}, QPoint(-140, 25));
    EXPECT_EQ(b.Codes(), std::vector<int>{Message::LButtonDown});
    EXPECT_EQ(a.Codes(), std::vector<int>{Message::LButtonUp});
    EXPECT_TRUE(root.received.empty());
}

// A window 100 x 50 has its last pixel at (99, 49), yet (100, 50) still counts as a hit; at x 101
// the message falls through to the root.
TEST_F(DispatchTest, TheRightAndBottomEdgesOfAWindowStillHitIt) {
    QTest::mousePress(Widget(a), Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseRelease(Widget(a), Qt::LeftButton, {}, QPoint(101, 50));
    EXPECT_EQ(a.Codes(), std::vector<int>{Message::LButtonDown});
    EXPECT_EQ(root.Codes(), std::vector<int>{Message::LButtonUp});
}

// The points are in the root's coordinates, inside a and inside b. Neither child may take them, so
// both presses end at the root.
TEST_F(DispatchTest, HiddenAndDisabledWindowsTakeNoStylusInput) {
    Widget(a)->hide();
    Widget(b)->setEnabled(false);
    QTest::mousePress(root.GetHandle(), Qt::LeftButton, {}, QPoint(50, 30));
    QTest::mousePress(root.GetHandle(), Qt::LeftButton, {}, QPoint(250, 30));
    EXPECT_TRUE(a.received.empty());
    EXPECT_TRUE(b.received.empty());
    EXPECT_EQ(root.Codes(), (std::vector<int>{Message::LButtonDown, Message::LButtonDown}));
}

struct CommandCase {
    const char* name;
    bool toRoot;  // else addressed to no window
    WParam wParam;
    bool fromControlOfA;  // lParam: a's handle
    const char* receiver;
    // The code the receiver should see: the command's own number, or Message::Command for the
    // root's OK and for a notification whose wParam is 0.
    int code;
};

TEST_F(DispatchTest, CommandsReachTheirWindowOrTheActiveMenuBar) {
    const CommandCase cases[] = {
        {"menu command from no window", false, 32809, false, "menu", 32809},
        {"title-strip OK", true, IdOk, false, "root", Message::Command},
        {"command from a control", true, 555, true, "a", 555},
        {"notification without an id", true, 0, true, "a", Message::Command},
    };
    application.SetActiveMenu(&menu);
    for (const CommandCase& c : cases) {
        // The cast gives the list one element type; &root is a TestRoot pointer, and the loop
        // variable's type could not be deduced from a mixed list.
        for (RecordingWindow* w : {static_cast<RecordingWindow*>(&root), &a, &menu}) {
            w->received.clear();
        }
        application.Send(c.toRoot ? root.GetHandle() : nullptr, Message::Command, c.wParam,
                         c.fromControlOfA ? HandleParam(a.GetHandle()) : 0);
        const std::string receiver = c.receiver;
        RecordingWindow& expected = receiver == "menu" ? menu : receiver == "a" ? a : root;
        ASSERT_EQ(expected.received.size(), 1u) << c.name;
        EXPECT_EQ(expected.received[0].code, c.code) << c.name;
        EXPECT_EQ(expected.received[0].wParam, c.wParam) << c.name;
        // A total of one across the three windows means that no other of them got a copy.
        EXPECT_EQ(root.received.size() + a.received.size() + menu.received.size(), 1u) << c.name;
    }
}

// SetActiveMenu is not called here. The command yields 0 and is not handed to the root or to a
// instead.
TEST_F(DispatchTest, AMenuCommandWithoutActiveMenuBarIsIgnored) {
    EXPECT_EQ(application.Send(nullptr, Message::Command, 32809, 0), 0);
    EXPECT_TRUE(root.received.empty());
    EXPECT_TRUE(a.received.empty());
}

// Covers both kinds of exception and both ways in: the program's own, with code and text, out of a
// Qt mouse event, and a standard one out of a direct Send. For the standard one only the text is
// checked.
TEST_F(DispatchTest, AnExceptionInAHandlerReachesTheFailureHandlerAndNoFurther) {
    std::vector<std::pair<int, std::string>> failures;
    application.SetFailureHandler([&](const Exception& failure) {
        failures.emplace_back(failure.Code(), failure.Message());
    });
    a.throwProgramExceptionOn = Message::LButtonDown;
    b.throwStdExceptionOn = Message::Help;
    QTest::mousePress(Widget(a), Qt::LeftButton, {}, QPoint(5, 5));
    application.Send(b.GetHandle(), Message::Help);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], std::make_pair(-3, std::string("Not joined")));
    EXPECT_EQ(failures[1].second, "out of pictures");
}

TEST_F(DispatchTest, WithoutFailureHandlerTheExceptionIsDropped) {
    a.throwProgramExceptionOn = Message::Help;
    EXPECT_NO_THROW(application.Send(a.GetHandle(), Message::Help));
    // The window logs the code before it throws, so this shows that the handler did run and the
    // exception was dropped afterwards.
    EXPECT_EQ(a.Codes(), std::vector<int>{Message::Help});
}

// The first two messages each meet one condition only: the right wParam at a child, then another
// wParam at the root. Only the third meets both.
TEST_F(DispatchTest, OnlyAScreenChangeAtTheRootLaysTheRootOut) {
    application.Send(a.GetHandle(), Message::SettingChange, ScreenChanged);
    application.Send(root.GetHandle(), Message::SettingChange, 0x1234);
    EXPECT_EQ(root.relayouts, 0);
    application.Send(root.GetHandle(), Message::SettingChange, ScreenChanged);
    EXPECT_EQ(root.relayouts, 1);
}

TEST_F(DispatchTest, MessagesWithoutWindowFollowTheirRoutesAndDropsGoToTheRoot) {
    std::vector<std::pair<int, QPoint>> routed;
    for (int message : {int(Message::MouseMove), int(Message::ShowResults)}) {
        // The message is captured by value because the loop variable is gone when the route runs;
        // the list and the application outlive the calls and are captured by reference.
        application.SetRoute(message, [&, message](WindowHandle, WParam, LParam) {
            routed.emplace_back(message, application.MessagePos());
        });
    }
    // A widget without mouse tracking gets moves only while a button is held, so the press comes
    // first. The press itself has no route here and does not show up in the list.
    QTest::mousePress(Widget(a), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(Widget(a), QPoint(30, 20));
    application.Send(root.GetHandle(), Message::ShowResults);
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[0].first, Message::MouseMove);
    EXPECT_EQ(routed[0].second, Widget(a)->mapToGlobal(QPoint(30, 20)));
    EXPECT_EQ(routed[1].first, Message::ShowResults);

    b.takesDrops = true;
    // The drop is addressed to a, yet b sees it as well. Both log the handle from lParam, the
    // window being dropped, not the one addressed.
    application.Send(a.GetHandle(), Message::Drop, HandleParam(a.GetHandle()));
    EXPECT_EQ(a.drops, std::vector<WindowHandle>{a.GetHandle()});
    EXPECT_EQ(b.drops, std::vector<WindowHandle>{a.GetHandle()});
}

TEST_F(DispatchTest, OpeningAMenuChecksTheItemOfTheInterfaceLanguage) {
    TestSupport::TempDir install;
    Tessarix::Settings::SetRegistryReader([&] {
        return Tessarix::InstallRegistry{true, install.Folder()};
    });
    QMenu options;
    QMenu* language = options.addMenu("Language");
    QAction* english = language->addAction("English");
    english->setData(EnglishItem);
    QAction* russian = language->addAction("Russian");
    russian->setData(RussianItem);
    // Russian comes first so that the second round also shows the old check mark being removed.
    for (const std::string interfaceLanguage : {"russian", "english"}) {
        Tessarix::TextTable::Instance().SetLanguage(interfaceLanguage);
        // The message names the outer menu, while the language items sit in its submenu.
        application.Send(nullptr, Message::InitMenuPopup, reinterpret_cast<WParam>(&options));
        EXPECT_EQ(english->isChecked(), interfaceLanguage == "english");
        EXPECT_EQ(russian->isChecked(), interfaceLanguage == "russian");
    }
    // Drops the settings that came from the temporary folder before that folder goes away at the
    // end of the test.
    Tessarix::Settings::DestroyInstance();
}

// Grabbing the root paints its children too. Two of the points lie inside a and b; the third is
// outside both and shows the root's white.
TEST_F(DispatchTest, PaintReachesTheWindowOwningTheHandle) {
    const QImage screen = root.GetHandle()->grab().toImage();
    EXPECT_GT(a.paints, 0);
    EXPECT_EQ(screen.pixelColor(50, 30), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(250, 30), QColor(Qt::blue));
    EXPECT_EQ(screen.pixelColor(150, 200), QColor(Qt::white));
}

// The key goes to a, but the command goes to the active menu bar. Without Control the same key
// sends nothing.
TEST_F(DispatchTest, AcceleratorsSendTheirCommandToTheActiveMenuBar) {
    application.SetActiveMenu(&menu);
    application.SetAccelerators({{QKeyCombination(Qt::ControlModifier, Qt::Key_Q), 32810}});
    QTest::keyClick(Widget(a), Qt::Key_Q);
    EXPECT_TRUE(menu.received.empty());
    QTest::keyClick(Widget(a), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(menu.Codes(), std::vector<int>{32810});
}

TEST_F(DispatchTest, PostedMessagesArriveInOrderWhenTheLoopRunsAgainFromAnyThread) {
    application.Post(a.GetHandle(), Message::Help);
    std::thread game([&] { application.Post(a.GetHandle(), Message::Timer, 7); });
    // Joining before the loop runs means both messages are already waiting, Help first because it
    // was posted before the thread started. The empty log on the next line shows that Post does
    // not deliver by itself.
    game.join();
    EXPECT_TRUE(a.received.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(a.Codes(), (std::vector<int>{Message::Help, Message::Timer}));
    EXPECT_EQ(a.received[1].wParam, 7);
}

}  // namespace
}  // namespace GuiPrimitives
