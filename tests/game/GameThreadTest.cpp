// The game thread's life: stopping it in every kind of wait (the fake screen really blocks
// until the test, acting as the user-interface thread, answers), fatal errors, and many games
// started and stopped in a row.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/BoardTableFile.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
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

// A file of the installation that keeps a game from starting: the box names it, the game
// stops and the settings sheet is offered; the program goes on.
struct FileCase {
    const char* name;
    std::function<void(TestSupport::TempDir& dir, GameSettings& s)> damage;
    const char* names;  // what the box names
};

class GameFileTest : public GameThreadTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(GameFileTest, IsReportedByNameAndTheSettingsSheetIsOffered) {
    const FileCase& c = GetParam();
    auto s = TwoHumans();
    c.damage(dir, s);
    Configure(s);

    game->StartGame();
    ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(kHangGuard));

    const auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_NE(boxes[0].text.find(c.names), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("\nChoose other settings and press Play."), std::string::npos);
    EXPECT_EQ(boxes[0].buttons, ScreenLink::Buttons::Ok);
    const auto calls = link->Calls();
    EXPECT_EQ(calls.back(), "OfferSettings");
    EXPECT_EQ(calls[calls.size() - 2], "DisableInput");  // StopGame's last step
    EXPECT_EQ(link->Count("EndProgram"), 0);
    EXPECT_FALSE(game->IsRunning());
    EXPECT_EQ(board.Rows(), 0u);
    EXPECT_EQ(game->PlayerAt(1), nullptr);
    game->StopGame();  // the user-interface thread's own stop finds nothing left to do
}

std::string EnglishDictionary(std::vector<std::string> words) {
    return TestSupport::DictionaryOf(std::move(words));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameFileTest,
    ::testing::Values(
        FileCase{"MissingDictionary",
                 [](TestSupport::TempDir& dir, GameSettings&) {
                     std::filesystem::remove(dir.File("english.dic"));
                 },
                 "english.dic"},
        FileCase{"DictionaryThatIsAFolder",
                 [](TestSupport::TempDir& dir, GameSettings&) {
                     std::filesystem::remove(dir.File("english.dic"));
                     std::filesystem::create_directory(dir.Path() / "english.dic");
                 },
                 "english.dic"},
        FileCase{"DamagedDictionary",
                 [](TestSupport::TempDir& dir, GameSettings&) {
                     dir.Write("english.dic", "just some text\nof a file\n");
                 },
                 "english.dic is damaged"},
        FileCase{"TheOtherLanguagesDictionary",
                 [](TestSupport::TempDir& dir, GameSettings&) {
                     dir.Write("english.dic", EnglishDictionary({"\xc4\xc0", "\xca\xce\xd2"}));
                 },
                 "english.dic is damaged"},
        FileCase{"DamagedTable",
                 [](TestSupport::TempDir& dir, GameSettings&) {
                     dir.Write("Small.tbl", "7\n7\n1111\n");
                 },
                 "Unexpected end of file"},
        FileCase{"NoTableFileAtAll",
                 [](TestSupport::TempDir& dir, GameSettings&) {
                     std::filesystem::remove(dir.File("Small.tbl"));
                 },
                 "Can't find table files."}),
    [](const auto& info) { return std::string(info.param.name); });

// A Table that is not a table file of the installation folder: the first one is played, and a
// box says so; a path is never followed out of the folder.
TEST_F(GameThreadTest, ATableThatIsNotInTheFolderFallsBackToTheFirstTableAndSaysSo) {
    TestSupport::TempDir outside;
    outside.Write("Wide.tbl", "3\n9\n111111111\n111161111\n111111111\n");
    dir.Write("Also.tbl", TestSupport::kSmallTable);
    const std::string beside = "../" + outside.Path().filename().string() + "/Wide.tbl";
    for (const std::string& table :
         {std::string("Missing.tbl"), beside, outside.File("Wide.tbl")}) {
        auto s = TwoHumans();
        s.table = table;
        Configure(s);
        const auto before = link->BoxCount();
        game->StartGame();
        AwaitHuman();
        EXPECT_EQ(board.Rows(), 7u) << table;
        EXPECT_EQ(board.Columns(), 7u) << table;
        const auto boxes = link->Boxes();
        ASSERT_EQ(link->BoxCount(), before + 1) << table;
        EXPECT_EQ(boxes.back().caption, "Warning");
        EXPECT_EQ(boxes.back().text,
                  "Can't find the table file " + table + ". The game is played on Also.tbl.");
        EXPECT_EQ(settings->Table(), "Also.tbl");
        EXPECT_EQ(settings->Pending().table, "Also.tbl") << "the next game does not ask again";
        game->StopGame();
    }
}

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

TEST_F(GameThreadTest, TheFakeScreensRecordStaysBoundedHoweverLongItRuns) {
    // A soak plays tens of thousands of games through one screen.
    const int rounds = static_cast<int>(FakeScreenLink::kKeptCalls) + 500;
    for (int i = 0; i < rounds; ++i) {
        link->RestoreCursor();
        link->SetTurnFlag(i % 2 == 1);
        link->ShowMessageBox("box " + std::to_string(i), "Vellora", ScreenLink::Buttons::Ok);
    }
    const auto calls = link->Calls();
    EXPECT_EQ(calls.size(), FakeScreenLink::kKeptCalls);
    EXPECT_EQ(calls.back(), "ShowMessageBox");
    EXPECT_EQ(calls[calls.size() - 2], "SetTurnFlag(true)");
    EXPECT_EQ(link->Count("RestoreCursor"), rounds);
    EXPECT_EQ(link->Count("SetTurnFlag(false)"), rounds / 2);
    const auto boxes = link->Boxes();
    EXPECT_EQ(boxes.size(), FakeScreenLink::kKeptBoxes);
    EXPECT_EQ(boxes.back().text, "box " + std::to_string(rounds - 1));
    EXPECT_EQ(link->BoxCount(), rounds);
}

}  // namespace
}  // namespace Tessarix
