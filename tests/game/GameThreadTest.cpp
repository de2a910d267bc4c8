// The game thread's life: stopping it in every kind of wait (the fake screen really blocks
// until the test, acting as the user-interface thread, answers), fatal errors, and many games
// started and stopped in a row.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "dictionary/Dictionary.h"
#include "game/base/BoardTableFile.h"
#include "game/base/Exceptions.h"
#include "game/GameFixture.h"

namespace Tessarix {
namespace {

using TestSupport::FakeScreenLink;
using TestSupport::kHangGuard;

class GameThreadTest : public TestSupport::GameFixture {
protected:
    GameThreadTest() {
        Configure(TwoHumans());
        WriteDictionary("english.dic", TestSupport::TwoLetterWords("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    }

    void QueuePasses(int count) {
        for (int i = 0; i < count; ++i)
            link->QueueHumanTurn([](FakeScreenLink&) {});
    }

    // What every stop leaves behind: no game, no thread, an empty board, input disabled.
    void ExpectStopped() {
        EXPECT_FALSE(game->IsRunning());
        EXPECT_TRUE(game->ThreadIdleEvent().IsSet());
        EXPECT_EQ(game->PlayerAt(1), nullptr);
        EXPECT_EQ(board.Rows(), 0u);
        EXPECT_EQ(link->Calls().back(), "DisableInput");
    }
};

TEST_F(GameThreadTest, StoppingWhileAHumanWaitsForDoneReturns) {
    game->StartGame();
    AwaitHuman();
    EXPECT_TRUE(game->IsAwaitingMove());
    game->StopGame();
    ExpectStopped();
    EXPECT_FALSE(game->IsAwaitingMove());
    EXPECT_EQ(link->Count("SetResults"), 0);  // a stopped game shows no results
}

TEST_F(GameThreadTest, StoppingWhileAMessageBoxWaitsForTheScreenReturns) {
    link->BlockBoxes(true);
    link->QueueHumanTurn([](FakeScreenLink& s) {
        s.Lay(0, 0, u'A');
        s.Lay(0, 1, u'B');
    });
    game->StartGame();
    ASSERT_TRUE(link->boxPending.WaitFor(kHangGuard));
    // The test is the user-interface thread: it stops the game instead of answering.
    game->StopGame();
    ExpectStopped();
    const auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Wrong move");
    EXPECT_TRUE(boxes[0].abandoned);
}

TEST_F(GameThreadTest, StoppingWhileTheWinnerBoardIsBeingShownReturns) {
    link->BlockResults(true);
    QueuePasses(6);
    game->StartGame();
    ASSERT_TRUE(link->resultsPending.WaitFor(kHangGuard));
    EXPECT_FALSE(game->IsRunning());  // showing results is no longer playing
    game->StopGame();
    EXPECT_TRUE(game->ThreadIdleEvent().IsSet());
    EXPECT_EQ(link->Count("EndProgram"), 0);
}

TEST_F(GameThreadTest, TheGameWaitsForTheWinnerBoardToBeClosed) {
    link->BlockResults(true);
    link->AutoCloseResults(false);
    QueuePasses(6);
    game->StartGame();
    ASSERT_TRUE(link->resultsPending.WaitFor(kHangGuard));
    link->ResultsShown();
    game->ResultsClosed();  // the winner board's OK
    ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(kHangGuard));
    EXPECT_TRUE(game->GameEndedEvent().IsSet());
    EXPECT_EQ(link->Calls().back(), "RestoreCursor");
}

TEST_F(GameThreadTest, StoppingWhileTheGameWaitsForTheWinnerBoardToBeClosedReturns) {
    link->BlockResults(true);
    link->AutoCloseResults(false);
    QueuePasses(6);
    game->StartGame();
    ASSERT_TRUE(link->resultsPending.WaitFor(kHangGuard));
    link->ResultsShown();
    game->StopGame();
    EXPECT_TRUE(game->ThreadIdleEvent().IsSet());
}

TEST_F(GameThreadTest, StartingAGameStopsTheRunningOne) {
    game->StartGame();
    AwaitHuman();
    game->StartGame();
    AwaitHuman();
    EXPECT_TRUE(game->IsRunning());
    EXPECT_EQ(link->Count("AbandonWaits"), 1);
    EXPECT_EQ(board.Rows(), 7u);
    game->StopGame();
    ExpectStopped();
}

TEST_F(GameThreadTest, ManyGamesStartedAndStoppedInARowNeitherHangNorCrash) {
    for (int i = 0; i < 300; ++i) {
        game->StartGame();
        // Stop at every phase: while preparing, while a human waits, after a few turns.
        if (i % 3 == 1) AwaitHuman();
        if (i % 3 == 2) {
            QueuePasses(3);
            AwaitHuman();
        }
        game->StopGame();
        ASSERT_FALSE(game->IsRunning());
        link->humanWaiting.Reset();
    }
    ExpectStopped();
}

struct FatalCase {
    const char* name;
    const char* table;
    bool withDictionary;
};

class FatalFile : public GameThreadTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalFile, ShowsTheFilesMessageStopsAndEndsTheProgram) {
    const FatalCase& c = GetParam();
    auto s = TwoHumans();
    s.table = c.table;
    Configure(s);
    if (!c.withDictionary) std::filesystem::remove(dir.File("english.dic"));
    // The message the file's reader gives.
    std::string message;
    try {
        ReadBoardTable(dir.File(c.table));
        Dictionary().Load(dir.File("english.dic"));
    } catch (const Exception& e) {
        message = e.Message();
    }
    ASSERT_FALSE(message.empty());

    game->StartGame();
    ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(kHangGuard));

    const auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Fatal error");
    EXPECT_EQ(boxes[0].text, message);
    EXPECT_EQ(boxes[0].buttons, ScreenLink::Buttons::Ok);
    const auto calls = link->Calls();
    EXPECT_EQ(calls.back(), "EndProgram");
    EXPECT_EQ(calls[calls.size() - 2], "DisableInput");  // StopGame's last step
    EXPECT_FALSE(game->IsRunning());
    EXPECT_EQ(board.Rows(), 0u);
    EXPECT_EQ(game->PlayerAt(1), nullptr);
    game->StopGame();  // the user-interface thread's own stop finds nothing left to do
}

INSTANTIATE_TEST_SUITE_P(Cases, FatalFile,
                         ::testing::Values(FatalCase{"MissingTable", "Missing.tbl", true},
                                           FatalCase{"MissingDictionary", "Small.tbl", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameThreadTest, AnyOtherFailureOnTheGameThreadIsReportedAndEndsTheProgram) {
    auto thrown = std::make_shared<bool>(false);
    link->onCaptions = [thrown] {
        if (*thrown) return;
        *thrown = true;
        throw std::runtime_error("Disk on fire.");
    };
    game->StartGame();
    ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(kHangGuard));
    const auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Unexpected error");
    EXPECT_EQ(boxes[0].text, "Disk on fire. Application will be closed.");
    EXPECT_EQ(link->Calls().back(), "EndProgram");
    EXPECT_FALSE(game->IsRunning());
}

}  // namespace
}  // namespace Tessarix
