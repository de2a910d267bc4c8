// Message boxes asked for by the game thread.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "gui/MessageBoxes.h"
#include "gui/QtMessageBoxService.h"
#include "support/FakeMessageBoxes.h"

namespace GuiPrimitives {
namespace {

class MessageBoxesTest : public ::testing::Test {
protected:
    void TearDown() override { TestSupport::FakeMessageBoxes::Uninstall(); }

    // Runs the user-interface thread's loop until the other thread has its answer.
    int AskFromAnotherThread(const QString& text) {
        std::atomic<int> answer{0};
        std::thread game(
            [&] { answer = MessageBoxes::ShowAndWait(nullptr, text, "Vellora", BoxYesNo); });
        while (answer == 0)
            QCoreApplication::processEvents();
        game.join();
        return answer;
    }

    TestSupport::FakeMessageBoxes& boxes = TestSupport::FakeMessageBoxes::Install();
};

TEST_F(MessageBoxesTest, TheGameThreadGetsTheAnswerOfABoxShownOnTheUserInterfaceThread) {
    boxes.answers = {AnswerNo};
    std::thread::id shownOn;
    boxes.onAsk = [&](const MessageBoxRequest&) { shownOn = std::this_thread::get_id(); };
    EXPECT_EQ(AskFromAnotherThread("Add the word?"), AnswerNo);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Add the word?");
    EXPECT_EQ(shownOn, std::this_thread::get_id());
}

TEST_F(MessageBoxesTest, CancellingReleasesAWaitingGameThreadWhileItsBoxIsOpen) {
    // The game is stopped while the player still looks at the box.
    boxes.onAsk = [](const MessageBoxRequest&) { MessageBoxes::CancelWaiting(); };
    boxes.answers = {AnswerYes};
    EXPECT_EQ(AskFromAnotherThread("Add the word?"), AnswerCancel);
    EXPECT_EQ(boxes.closeCalls, 1);
}

TEST_F(MessageBoxesTest, OnTheUserInterfaceThreadTheBoxIsShownAtOnce) {
    boxes.answers = {AnswerCancel};
    EXPECT_EQ(MessageBoxes::ShowAndWait(nullptr, "Warning", "Vellora", BoxOkCancel), AnswerCancel);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// The real boxes: wide enough for their caption in a desktop's title bar, beside its icon and
// buttons, however short the text (the box between two human players' turns).
TEST(QtMessageBoxes, ABoxIsWideEnoughForItsCaptionInATitleBar) {
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {
        {"Vellora", "Al's turn"},
        {"Vellora", "Анна сейчас ходит"},
        {"Vellora", "The first word must be placed on a star"},
        {"Непредвиденная ошибка", "Ошибка"},
    };
    for (const auto& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        SCOPED_TRACE(c.text);
        const std::unique_ptr<QMessageBox> box = QtMessageBoxService::MakeBox(
            {nullptr, QString::fromUtf8(c.text), caption, BoxOk, QRect()});
        box->show();
        QCoreApplication::processEvents();
        const int width = box->width();
        const QString shownCaption = box->windowTitle();
        box->close();
        EXPECT_EQ(shownCaption, caption);
        // An icon and three buttons take at least 100 pixels of any title bar.
        EXPECT_GE(width, title.horizontalAdvance(caption) + 100);
    }
}

// The keys on a real box: Escape is its way back (Cancel, or OK when that is the only button),
// Enter its default, OK.
TEST(QtMessageBoxes, EscapeAnswersCancelAndEnterOk) {
    const struct {
        unsigned style;
        Qt::Key key;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {BoxOkCancel | BoxIconWarning, Qt::Key_Escape, QMessageBox::Cancel},
        {BoxOkCancel | BoxIconWarning, Qt::Key_Return, QMessageBox::Ok},
        {BoxOk, Qt::Key_Escape, QMessageBox::Ok},
        {BoxOk, Qt::Key_Return, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << " " << c.key);
        const std::unique_ptr<QMessageBox> box = QtMessageBoxService::MakeBox(
            {nullptr, "The game in progress will be finished.", "New game", c.style, QRect()});
        box->show();
        QTest::keyClick(box.get(), c.key);
        ASSERT_NE(box->clickedButton(), nullptr);
        EXPECT_EQ(box->standardButton(box->clickedButton()), c.answer);
        box->close();
    }
}

// A box about tiles on the board leaves them in sight: over the middle of its window unless that
// covers them, else beside them.
TEST(QtMessageBoxes, ABoxLeavesTheAreaItTalksAboutUncovered) {
    QWidget window;
    window.setGeometry(100, 100, 480, 640);
    window.show();
    const QRect inWindow = window.geometry();
    const struct {
        const char* what;
        QRect keepClear;  // relative to the window
        bool centred;
    } cases[] = {
        {"nothing to keep clear", QRect(), true},
        {"tiles in the middle", QRect(200, 300, 80, 40), false},
        {"tiles at the top", QRect(20, 20, 200, 30), true},
        {"a word down the middle", QRect(225, 200, 30, 210), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect area = c.keepClear.translated(inWindow.topLeft());
        const std::unique_ptr<QMessageBox> box = QtMessageBoxService::MakeBox(
            {&window, "Word QX is absent in dictionary", "Wrong move", BoxOk, area});
        box->show();
        QCoreApplication::processEvents();
        const QRect placed = box->frameGeometry();
        box->close();
        EXPECT_TRUE(inWindow.contains(placed));
        EXPECT_FALSE(placed.intersects(area));
        EXPECT_EQ(std::abs(placed.center().y() - inWindow.center().y()) <= 1, c.centred);
    }
}

}  // namespace
}  // namespace GuiPrimitives
