// Message boxes asked for by the game thread.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

#include "gui/MessageBoxes.h"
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

}  // namespace
}  // namespace GuiPrimitives
