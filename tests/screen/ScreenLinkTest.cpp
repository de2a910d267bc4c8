// The screen link on its own: calls made on a game thread, and what a stop does to them.

#include <QCoreApplication>

#include <future>
#include <thread>

#include "ScreenFixture.h"
#include "screen/QtScreenLink.h"

namespace Tessarix {
namespace {

class ScreenLinkTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Start();
        link = std::make_unique<QtScreenLink>(Screen(), ui->Main(), game);
        Screen().StatusBar().SetCaptions("Ann", "Bob");
    }
    void TearDown() override {
        link.reset();
        ScreenFixture::TearDown();
    }

    // A caption call made on a game thread of its own, then the user-interface thread's events.
    void SetCaptionsFromGameThread(const std::string& caption) {
        std::thread([&] { link->SetCaptions(caption, caption); }).join();
        QCoreApplication::sendPostedEvents(link.get());
    }
    std::string LeftCaption() { return Screen().StatusBar().LeftCaption().toStdString(); }

    std::unique_ptr<QtScreenLink> link;
};

TEST_F(ScreenLinkTest, ACallFromTheGameThreadRunsOnTheUserInterfaceThread) {
    SetCaptionsFromGameThread("Cy");
    EXPECT_EQ(LeftCaption(), "Cy");
}

TEST_F(ScreenLinkTest, AStoppedGameCallsInVainUntilTheNextGameResumes) {
    link->AbandonWaits();
    SetCaptionsFromGameThread("Stale");
    EXPECT_EQ(LeftCaption(), "Ann");

    link->ResumeWaits();
    SetCaptionsFromGameThread("Cy");
    EXPECT_EQ(LeftCaption(), "Cy");
}

// The stop comes while a game thread is inside its call, after the call read the game's
// generation and before it looked whether waits are abandoned: the call must not reach the
// screen that the stop has reset.
TEST_F(ScreenLinkTest, AStopInTheMiddleOfACallDropsTheCall) {
    std::promise<void> reached;
    std::promise<void> stopped;
    std::future<void> inTheMiddle = reached.get_future();
    std::future<void> stopDone = stopped.get_future();
    link->SetBetweenReadAndCheckHook([&] {
        reached.set_value();
        stopDone.wait();
    });
    std::thread gameThread([&] { link->SetCaptions("Stale", "Stale"); });
    inTheMiddle.wait();
    link->AbandonWaits();  // as StopGame does, on the user-interface thread
    stopped.set_value();
    gameThread.join();
    QCoreApplication::sendPostedEvents(link.get());

    EXPECT_EQ(LeftCaption(), "Ann");
}

}  // namespace
}  // namespace Tessarix
