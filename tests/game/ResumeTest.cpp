// A game left unfinished comes back when the program starts again: the controller is stopped
// at each kind of wait (as Exit or a killed program leaves it), and a second controller over
// the same installation folder continues from the record. A record that does not replay is set
// aside with a message, whatever is wrong with it.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/BoardTableFile.h"
#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "game/GameFixture.h"
#include "game/RecordFile.h"
#include "game/RecordRestore.h"
#include "game/RecordTestSupport.h"

namespace Tessarix {
namespace {

using TestSupport::FakeScreenLink;
using TestSupport::kHangGuard;
using TestSupport::LiveState;

using TestSupport::SecondRun;

// The inherited game, link and settings are the first run; SecondRun makes the next one over the
// same dir, so the record on disk is what links them. The first game must be stopped or finished
// before the second starts, since both write the same file.
class ResumeTest : public TestSupport::GameFixture {
protected:
    // QueueTwoTileMove lays whatever letters the deal gave, so the dictionary has to accept such
    // pairs; it is built from the whole alphabet for that.
    ResumeTest() {
        WriteDictionary("english.dic",
                        TestSupport::TwoLetterWords(LetterSet::English().Alphabet()));
    }

    // The computer must stay in seat 2: the tests look for it at seats[1] and at CurrentIndex() 2.
    static GameSettings HumanAgainstComputer() {
        GameSettings s = TwoHumans();
        s.secondPlayer = SeatKind::Computer;
        s.secondPlayerName = "Cleo";
        return s;
    }

    // Lays the mover's first two letters across from the star, or beside the last tile.
    void QueueTwoTileMove(int row) {
        // Runs only when the human's turn comes, so the rack and the mover are read then, not when
        // the move is queued; row is copied because this function has long returned.
        link->QueueHumanTurn([this, row](FakeScreenLink& screen) {
            const LetterSet& letters = LetterSet::English();
            int column = 3;
            for (const int code : game->PlayerAt(game->CurrentIndex())->Rack()) {
                // Stops laying once columns 3 and 4 are filled, and passes over negative rack
                // entries without using up a column: a rack of -1, 5, 0, 8 lays 5 at column 3 and
                // 0 at column 4.
                if (code < 0 || column > 4) continue;
                // A joker has no letter of its own, so it is laid as E and flagged as a joker in
                // the call below.
                const char16_t letter =
                    code == letters.JokerCode() ? u'E' : ToWide(letters.ShownLetter(code));
                screen.Lay(static_cast<unsigned>(row), static_cast<unsigned>(column++), letter,
                           code == letters.JokerCode());
            }
        });
    }

    std::string RecordPath() const { return dir.File(kRecordFileName); }
    // Reads the file anew at each call, so a comparison judges what a restart would find and not
    // what the controller holds in memory.
    GameRecord WrittenRecord() const { return ReadRecordFile(RecordPath()); }

    // The whole record replays to the state the resumed controller holds now.
    static void ExpectReplayReaches(const GameRecord& record, const TestSupport::TempDir& dir,
                                    Game& game) {
        // The live state is captured here too, so the caller must first bring the game to a wait,
        // as AwaitHuman does; the turn count serves only as a label in failure messages.
        const RestoredGame restored = RestoreRecord(record, dir.Folder());
        TestSupport::ExpectSamePosition(restored.position, *restored.bag,
                                        TestSupport::CaptureState(game),
                                        static_cast<int>(record.turns.size()));
    }
};

TEST_F(ResumeTest, StoppedAtAHumanTurnTheSameHumanTurnWaitsAgain) {
    Configure(TwoHumans());
    QueueTwoTileMove(3);
    // Together with the moves around it this gives three turns of different kinds, Ann's tiles,
    // Bob's exchange and Ann's pass, so the replay has to handle each kind.
    link->QueueHumanTurn([](FakeScreenLink& screen) { screen.DropForExchange(u"*"); });
    link->QueueHumanTurn([](FakeScreenLink&) {});  // Ann passes
    game->StartGame();
    AwaitHuman();  // Bob's second turn
    // Captured while the game thread waits for Bob, before StopGame, so that the resumed state has
    // something settled to match.
    const LiveState before = TestSupport::CaptureState(*game);
    const auto captions = link->Captions();
    const GameRecord written = WrittenRecord();
    ASSERT_EQ(written.turns.size(), 3u);
    EXPECT_FALSE(written.finished);
    game->StopGame();                     // Exit
    EXPECT_EQ(WrittenRecord(), written);  // stopping writes nothing

    SecondRun second(dir);
    second.game.ResumeLastGame();
    second.AwaitHuman();
    EXPECT_EQ(second.game.CurrentIndex(), 2);
    const LiveState after = TestSupport::CaptureState(second.game);
    EXPECT_TRUE(after.board == before.board);
    EXPECT_EQ(after.racks[0], before.racks[0]);
    EXPECT_EQ(after.racks[1], before.racks[1]);
    EXPECT_EQ(after.bag, before.bag);
    EXPECT_EQ(second.link.Captions(), captions);
    // This test sets no table or names on the second run itself; the recorded ones must have
    // become the active settings.
    EXPECT_EQ(second.settings.Active().table, "Small.tbl");
    EXPECT_EQ(second.settings.Active().secondPlayerName, "Bob");
    EXPECT_TRUE(second.link.Boxes().empty());
    // Bob's rack is on screen, and his move goes into the same record.
    EXPECT_EQ(second.link.Rack().size(), 7u);
    second.link.PressDone();  // a pass
    second.AwaitHuman();
    const GameRecord resumed = WrittenRecord();
    ASSERT_EQ(resumed.turns.size(), 4u);
    EXPECT_EQ(resumed.turns[3].kind, TurnKind::Pass);
    // The resumed game appends to the record and leaves the earlier turns as they were. The
    // parentheses matter: with braces the deduced vector would hold the two iterators, not the
    // turns between them.
    EXPECT_EQ(std::vector(resumed.turns.begin(), resumed.turns.begin() + 3), written.turns);
    ExpectReplayReaches(resumed, dir, second.game);
}

// settings.ini may hold a level that no sheet offers: the computer plays it as easy (below 1) or
// normal (above 4), and the record keeps the level played, so that the game comes back.
TEST_F(ResumeTest, ALevelOutsideTheSheetIsRecordedAsPlayed) {
    GameSettings s = HumanAgainstComputer();
    // Each pair is the level set and the level recorded: 7 lies above the range and becomes 2, 0
    // lies below it and becomes 1, and 4, the upper edge, is kept.
    for (const auto& [set, played] : {std::pair{7, 2}, std::pair{0, 1}, std::pair{4, 4}}) {
        s.level = static_cast<Level>(set);
        Configure(s);
        game->StartGame();
        AwaitHuman();
        // No human turn is queued, so the game waits at Ann's first turn; the record already
        // exists then, since the deal itself is written.
        EXPECT_EQ(WrittenRecord().settings.seats[1].level, played) << set;
        game->StopGame();
    }
}

TEST_F(ResumeTest, StoppedWhileTheComputerSearchesTheComputerPlaysItsTurnAgain) {
    Configure(HumanAgainstComputer());
    QueueTwoTileMove(3);
    ManualResetEvent searching;
    link->onWaitCursor = [&] {
        // The cursor callback can come at other moments too: before the players exist, when
        // PlayerAt(1) is null, or in Ann's turn. Only the computer's turn may be held here.
        if (!game->PlayerAt(1) || game->CurrentIndex() != 2) return;
        searching.Set();
        // Holds the computer inside its search until the test thread calls StopGame; otherwise the
        // search could finish first and its turn would reach the record.
        while (!game->Signals().stopRequested)
            std::this_thread::yield();
    };
    game->StartGame();
    ASSERT_TRUE(searching.WaitFor(kHangGuard));
    game->StopGame();
    // The callback refers to the local event above, so it is removed before that event goes out of
    // scope, and only after the game has stopped.
    link->onWaitCursor = nullptr;
    const GameRecord written = WrittenRecord();
    // Only Ann's move is there: the interrupted search must leave no part of a turn behind.
    ASSERT_EQ(written.turns.size(), 1u);

    SecondRun second(dir);
    second.game.ResumeLastGame();
    second.AwaitHuman();  // the computer has played its turn; Ann's turn waits
    EXPECT_EQ(second.game.CurrentIndex(), 1);
    const GameRecord resumed = WrittenRecord();
    ASSERT_EQ(resumed.turns.size(), 2u);
    EXPECT_EQ(resumed.turns[0], written.turns[0]);
    // Only the seat is pinned for the new turn; that its content is valid is left to the replay
    // below.
    EXPECT_EQ(resumed.turns[1].seat, 2);
    ExpectReplayReaches(resumed, dir, second.game);
}

TEST_F(ResumeTest, StoppedAtAMessageBoxTheNextTurnWaits) {
    Configure(TwoHumans());
    // Keeps the game thread inside the first message box, so that the stop arrives while the box
    // is open.
    link->BlockBoxes(true);
    QueueTwoTileMove(3);
    game->StartGame();
    ASSERT_TRUE(link->boxPending.WaitFor(kHangGuard));  // "Bob's turn"
    game->StopGame();
    // Read after StopGame on purpose: the box with the next player's name comes up before the turn
    // is written, so an earlier read could miss Ann's move.
    ASSERT_EQ(WrittenRecord().turns.size(), 1u);

    SecondRun second(dir);
    second.game.ResumeLastGame();
    second.AwaitHuman();
    EXPECT_EQ(second.game.CurrentIndex(), 2);
    // Has to be worked out from the recorded move; were it still true, Bob's move would be held to
    // the star rule.
    EXPECT_FALSE(second.game.FirstMove());
    ExpectReplayReaches(WrittenRecord(), dir, second.game);
}

TEST_F(ResumeTest, StoppedAtTheWinnerBoardNothingIsResumed) {
    GameSettings s = TwoHumans();
    s.firstPlayer = s.secondPlayer = SeatKind::Computer;
    Configure(s);
    link->BlockResults(true);
    game->StartGame();
    ASSERT_TRUE(link->resultsPending.WaitFor(kHangGuard));
    game->StopGame();
    // Kept as raw text so that the check after the resume attempt covers the file byte for byte.
    const std::string finished = dir.Read(kRecordFileName);
    ASSERT_TRUE(WrittenRecord().finished);

    SecondRun second(dir);
    second.game.ResumeLastGame();
    ASSERT_TRUE(second.game.ThreadIdleEvent().WaitFor(kHangGuard));
    EXPECT_FALSE(second.game.IsRunning());
    // Neither players nor a board may be set up for a finished game, not even in part.
    EXPECT_EQ(second.game.PlayerAt(1), nullptr);
    EXPECT_EQ(second.board.Rows(), 0u);
    EXPECT_TRUE(second.link.Boxes().empty());
    EXPECT_EQ(dir.Read(kRecordFileName), finished);
    // A new game replaces the finished record.
    second.settings.SetPending(s);
    second.link.BlockResults(true);
    second.game.StartGame();
    ASSERT_TRUE(second.link.resultsPending.WaitFor(kHangGuard));
    // Compared while the winner board is still open, so the finished record must be on disk before
    // the results are dismissed.
    EXPECT_EQ(WrittenRecord(), second.game.Record());
}

TEST_F(ResumeTest, WithoutARecordNothingStarts) {
    SecondRun second(dir);
    second.game.ResumeLastGame();
    // Asked at once, without a wait: with no record the controller must already be idle when
    // ResumeLastGame returns.
    EXPECT_TRUE(second.game.ThreadIdleEvent().IsSet());
    EXPECT_FALSE(second.game.IsRunning());
}

// A killed program leaves the record of its last whole turn: the first turns of a game, cut
// at a line's end, are a game that goes on.
TEST_F(ResumeTest, TheFirstTurnsOfARecordAreAGameThatGoesOn) {
    // The table and dictionary come from the data files here instead of the fixture's small ones,
    // to give a game long enough to be cut.
    CopyDataFile("Classic.tbl");
    CopyDataFile("english.dic");
    GameSettings s = TwoHumans();
    s.firstPlayer = s.secondPlayer = SeatKind::Computer;
    s.table = "Classic.tbl";
    Configure(s);
    game->StartGame();
    ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(kHangGuard));
    const GameRecord whole = WrittenRecord();
    // Enough turns must remain beyond the cut, or the resumed game would have nothing left to
    // play.
    ASSERT_GT(whole.turns.size(), 6u);
    std::string text = dir.Read(kRecordFileName);
    std::size_t cut = 0;
    // Leaves cut just past the sixteenth line end, so the shortened file closes with a whole line.
    // The text must have that many lines: a failed find gives npos, and npos + 1 is 0, which
    // starts again from the top.
    for (int line = 0; line < 11 + 5; ++line)
        cut = text.find('\n', cut) + 1;
    dir.Write(kRecordFileName, text.substr(0, cut));

    SecondRun second(dir);
    second.game.ResumeLastGame();
    ASSERT_TRUE(second.game.ThreadIdleEvent().WaitFor(kHangGuard));
    // The seed and the turns fix the rest: the game ends as it did before.
    EXPECT_EQ(WrittenRecord(), whole);
    // Results on the second screen show that the resumed run itself played on to the end.
    EXPECT_TRUE(second.link.LastResults().has_value());
}

struct DamageCase {
    const char* name;
    std::function<std::string(std::string)> damage;
};

// Returns the text unchanged when `from` is not found; the test then stops at its check that the
// damage changed something.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return text;
    return text.replace(at, from.size(), to);
}

// The line that starts with `prefix`, changed by `change`.
std::string ChangeLine(std::string text, const std::string& prefix,
                       const std::function<std::string(std::string)>& change) {
    // Searching for the line break before the prefix ties the match to the start of a line, and +
    // 1 steps over it. The trailing space in prefixes such as "turn 1 " keeps turn 10 from
    // matching. The prefix must be present, because a failed search makes start 0 and picks the
    // first line.
    const std::size_t start = text.find("\n" + prefix) + 1;
    const std::size_t end = text.find('\n', start);
    return text.replace(start, end - start, change(text.substr(start, end - start)));
}

// The damage falls into two kinds: text that cannot be read as a record, and text that reads well
// but disagrees with what the seed, the files and the turns give. Both must end the same way. The
// edits expect a first turn that places tiles and a second turn to follow it.
const DamageCase kDamage[] = {
    {"Empty", [](std::string) { return std::string(); }},
    {"ForeignVersion",
     [](std::string t) {
         return ReplaceFirst(t, "Tessarix game record 1", "Tessarix game record 9");
     }},
    {"CutInsideALine", [](std::string t) { return t.substr(0, t.rfind(" total ")); }},
    {"CutInsideTheHeader", [](std::string t) { return t.substr(0, t.find("seed")); }},
    {"NotText",
     [](std::string) {
         // The length is given because the bytes include zeros, at which a plain C string would
         // end. The literal is split after \x7f since E is a hex digit and would be taken into the
         // escape.
         return std::string(
             "\x7f"
             "ELF\x02\x01\x01\0\0\0",
             10);
     }},
    {"AScoreEdited",
     [](std::string t) {
         // Puts a 1 in front of the number, so a score of 12 becomes 112: still a well-formed
         // line, but not the score the move earns.
         return ChangeLine(t, "turn 1 ",
                           [](std::string l) { return ReplaceFirst(l, " score ", " score 1"); });
     }},
    {"ATotalEdited",
     [](std::string t) {
         return ChangeLine(t, "turn 2 ",
                           [](std::string l) { return ReplaceFirst(l, " total ", " total 9"); });
     }},
    {"ARackEdited",
     [](std::string t) {
         return ChangeLine(t, "turn 1 ", [](std::string l) {
             const std::size_t at = l.find(" rack ") + 6;
             // Position 6 past the match is the first rack letter, as " rack " has six characters.
             // Choosing Z when the letter is already Q makes sure that the line changes.
             l[at] = l[at] == 'Q' ? 'Z' : 'Q';
             return l;
         });
     }},
    {"ADrawEdited",
     [](std::string t) {
         return ChangeLine(t, "turn 1 ", [](std::string l) {
             const std::size_t at = l.find(" drew ") + 6;
             l[at] = l[at] == 'Q' ? 'Z' : 'Q';
             return l;
         });
     }},
    {"AnotherSeed", [](std::string t) { return ReplaceFirst(t, "seed 1234567", "seed 1234568"); }},
    {"AMissingTable",
     [](std::string t) { return ReplaceFirst(t, "table Small.tbl", "table Gone.tbl"); }},
    {"ATurnLeftOut",
     [](std::string t) {
         // Keeps the number and seat of the turn but drops everything it did.
         return ChangeLine(t, "turn 2 ", [](std::string) { return std::string("turn 2 seat 2"); });
     }},
    {"ATileAddedToAMove",
     [](std::string t) {
         return ChangeLine(t, "turn 1 ", [](std::string l) {
             // Puts one more tile in front of the real ones; the closing space keeps it apart from
             // the next.
             return ReplaceFirst(l, " place ", " place 0,0=Q ");
         });
     }},
};

class DamagedRecord : public ResumeTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecord, IsSetAsideWithAMessageAndNoGameStarts) {
    Configure(TwoHumans());
    QueueTwoTileMove(3);
    link->QueueHumanTurn([](FakeScreenLink& screen) { screen.DropForExchange(u"*"); });
    game->StartGame();
    AwaitHuman();
    game->StopGame();
    dir.Write("english.cus", "ZZ\n");  // the player's other files stay as they are
    // The damage starts from a record the game wrote itself, so the edit is the only thing wrong
    // with it.
    const std::string damaged = GetParam().damage(dir.Read(kRecordFileName));
    // Catches a case whose search text no longer occurs in the record, which would otherwise test
    // an intact file.
    ASSERT_NE(damaged, dir.Read(kRecordFileName));
    dir.Write(kRecordFileName, damaged);

    SecondRun second(dir);
    second.game.ResumeLastGame();
    ASSERT_TRUE(second.game.ThreadIdleEvent().WaitFor(kHangGuard));
    EXPECT_FALSE(second.game.IsRunning());
    EXPECT_EQ(second.board.Rows(), 0u);
    const auto boxes = second.link.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 can match only at the very start, so this asks whether the box begins
    // with the text; what follows it may differ from case to case.
    EXPECT_EQ(boxes[0].text.rfind(second.texts.GetText(Text::GameNotRestored), 0), 0u)
        << boxes[0].text;
    EXPECT_EQ(boxes[0].caption, second.texts.GetText(Text::Warning));
    EXPECT_FALSE(std::filesystem::exists(dir.File(kRecordFileName)));
    // The damaged file is moved, not rewritten: its bytes must be the same under the new name.
    EXPECT_EQ(dir.Read(std::string(kRecordFileName) + ".bad"), damaged);
    EXPECT_EQ(dir.Read("english.cus"), "ZZ\n");
    EXPECT_EQ(dir.Read("Small.tbl"), TestSupport::kSmallTable);
    // The next start finds nothing to restore, and a new game plays as ever.
    second.game.ResumeLastGame();
    ASSERT_TRUE(second.game.ThreadIdleEvent().WaitFor(kHangGuard));
    // Still the one box from before: the second attempt must find no record and stay silent.
    EXPECT_EQ(second.link.Boxes().size(), 1u);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecord, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tessarix
