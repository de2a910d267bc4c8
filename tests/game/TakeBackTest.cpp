// Take back: the controller goes back to the start of the human's last turn by replaying the
// shortened record, so the position is exactly the replay's (board, racks slot by slot, the bag
// in its order, scores, whose turn), the record file says so at once and resumes to the same
// position, and playing the same move again gives the same game as before.

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "core/Cp1251.h"
#include "game/GameFixture.h"
#include "game/RecordFile.h"
#include "game/RecordRestore.h"
#include "game/RecordTestSupport.h"
#include "game/TakeBack.h"

namespace Tessarix {
namespace {

using TestSupport::FakeScreenLink;
using TestSupport::kHangGuard;

// The record-level decision, for every kind of game.
struct PlanCase {
    const char* name;
    SeatKind first;
    SeatKind second;
    std::vector<int> turnSeats;
    bool finished;
    TakeBackPlan expected;
};

const PlanCase kPlans[] = {
    {"HumanAgainstComputer",
     SeatKind::Human,
     SeatKind::Computer,
     {1, 2},
     false,
     {TakeBackState::Allowed, 1, 2}},
    {"HumanAfterSeveralTurns",
     SeatKind::Human,
     SeatKind::Computer,
     {1, 2, 1, 2, 1, 2},
     false,
     {TakeBackState::Allowed, 1, 2}},
    {"ComputerFirst",
     SeatKind::Computer,
     SeatKind::Human,
     {1, 2, 1},
     false,
     {TakeBackState::Allowed, 2, 2}},
    {"TwoHumansTheLastTurn",
     SeatKind::Human,
     SeatKind::Human,
     {1, 2, 1},
     false,
     {TakeBackState::Allowed, 1, 1}},
    {"BeforeTheFirstHumanTurn",
     SeatKind::Computer,
     SeatKind::Human,
     {1},
     false,
     {TakeBackState::NoTurnYet}},
    {"NothingPlayedYet", SeatKind::Human, SeatKind::Human, {}, false, {TakeBackState::NoTurnYet}},
    {"AfterTheEnd", SeatKind::Human, SeatKind::Computer, {1, 2}, true, {TakeBackState::GameOver}},
    {"TwoComputers",
     SeatKind::Computer,
     SeatKind::Computer,
     {1, 2},
     false,
     {TakeBackState::ComputersOnly}},
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

class TakeBackPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(TakeBackPlanTest, CountsTheTurnsSinceTheHumansLastTurn) {
    const PlanCase& c = GetParam();
    GameRecord record;
    record.settings.seats[0].type = c.first;
    record.settings.seats[1].type = c.second;
    for (const int seat : c.turnSeats) {
        RecordTurn turn;
        turn.seat = seat;
        record.turns.push_back(turn);
    }
    record.finished = c.finished;
    const TakeBackPlan plan = PlanTakeBack(record);
    EXPECT_EQ(plan.state, c.expected.state);
    if (c.expected.state != TakeBackState::Allowed) return;
    EXPECT_EQ(plan.seat, c.expected.seat);
    EXPECT_EQ(plan.undone, c.expected.undone);
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeBackPlanTest, ::testing::ValuesIn(kPlans),
                         [](const auto& info) { return std::string(info.param.name); });

class TakeBackTest : public TestSupport::GameFixture {
protected:
    TakeBackTest() {
        WriteDictionary("english.dic",
                        TestSupport::TwoLetterWords(LetterSet::English().Alphabet()));
    }

    static GameSettings Seats(SeatKind first, SeatKind second) {
        GameSettings s = TwoHumans();
        s.firstPlayer = first;
        s.secondPlayer = second;
        if (second == SeatKind::Computer) s.secondPlayerName = "Cleo";
        if (first == SeatKind::Computer) s.firstPlayerName = "Cleo";
        return s;
    }

    // The mover's first move: two tiles across row 3 from the star's column; a later one: one
    // tile beside a single board tile, so that only a two-letter word forms (every pair of
    // letters is a word here).
    void QueueHumanMove() {
        link->QueueHumanTurn([this](FakeScreenLink& screen) {
            const LetterSet& letters = LetterSet::English();
            std::vector<std::pair<unsigned, unsigned>> squares = {{3, 3}, {3, 4}};
            if (!game->FirstMove()) squares = {TwoLetterSquare(game->GameBoard().Snapshot())};
            std::size_t laid = 0;
            for (const int code : game->PlayerAt(game->CurrentIndex())->Rack()) {
                if (code < 0 || laid == squares.size()) continue;
                const char16_t letter =
                    code == letters.JokerCode() ? u'E' : ToWide(letters.ShownLetter(code));
                screen.Lay(squares[laid].first, squares[laid].second, letter,
                           code == letters.JokerCode());
                ++laid;
            }
        });
    }

    // An empty square where a tile makes one run of two and nothing longer.
    static std::pair<unsigned, unsigned> TwoLetterSquare(const BoardGrid& grid) {
        const auto run = [&grid](unsigned row, unsigned column, int dr, int dc) {
            int length = 1;
            for (int sign : {-1, 1}) {
                int r = static_cast<int>(row) + sign * dr;
                int c = static_cast<int>(column) + sign * dc;
                while (r >= 0 && c >= 0 && r < static_cast<int>(grid.Rows()) &&
                       c < static_cast<int>(grid.Columns()) &&
                       !grid.IsEmpty(static_cast<unsigned>(r), static_cast<unsigned>(c))) {
                    ++length;
                    r += sign * dr;
                    c += sign * dc;
                }
            }
            return length;
        };
        for (unsigned row = 0; row < grid.Rows(); ++row) {
            for (unsigned column = 0; column < grid.Columns(); ++column) {
                if (!grid.IsEmpty(row, column)) continue;
                const int down = run(row, column, 1, 0);
                const int across = run(row, column, 0, 1);
                if (down + across == 3 && down <= 2 && across <= 2) return {row, column};
            }
        }
        ADD_FAILURE() << "no square for a two-letter word";
        return {0, 0};
    }

    // Lays a recorded move again, tile for tile, on the waiting turn, and presses Done.
    void PlayAgain(const RecordTurn& turn) {
        const LetterSet& letters = LetterSet::English();
        for (const RecordPlacement& p : turn.placements) {
            link->Lay(static_cast<unsigned>(p.row), static_cast<unsigned>(p.column),
                      ToWide(letters.ShownLetter(p.letter)), p.joker);
        }
        link->PressDone();
    }

    GameRecord WrittenRecord() const { return ReadRecordFile(dir.File(kRecordFileName)); }

    // The controller holds what replaying `record` gives, and waits for `seat`'s move.
    static void ExpectReplayOf(const GameRecord& record, const TestSupport::TempDir& dir,
                               Game& game, int seat) {
        const RestoredGame restored = RestoreRecord(record, dir.Folder());
        TestSupport::ExpectSamePosition(restored.position, *restored.bag,
                                        TestSupport::CaptureState(game),
                                        static_cast<int>(record.turns.size()));
        EXPECT_EQ(restored.position.current, seat);
        EXPECT_EQ(game.CurrentIndex(), seat);
        EXPECT_EQ(game.FirstMove(), restored.position.firstMove);
        EXPECT_TRUE(game.IsAwaitingMove());
    }
};

struct LiveCase {
    const char* name;
    SeatKind first;
    SeatKind second;
    int humanMoves;  // moves the humans lay before taking back
    int seat;        // who takes back, and whose turn it is again
    int undone;
};

const LiveCase kLive[] = {
    {"HumanAgainstComputer", SeatKind::Human, SeatKind::Computer, 2, 1, 2},
    {"TwoHumans", SeatKind::Human, SeatKind::Human, 3, 1, 1},
    {"ComputerFirstThenHuman", SeatKind::Computer, SeatKind::Human, 1, 2, 2},
};

void PrintTo(const LiveCase& c, std::ostream* os) {
    *os << c.name;
}

class TakeBackLive : public TakeBackTest, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(TakeBackLive, RestoresTheReplayOfTheShortenedRecordAndPlaysOnTheSame) {
    const LiveCase& c = GetParam();
    Configure(Seats(c.first, c.second));
    for (int move = 0; move < c.humanMoves; ++move)
        QueueHumanMove();
    game->StartGame();
    AwaitHuman();
    const GameRecord before = game->Record();
    const int kept = static_cast<int>(before.turns.size()) - c.undone;
    ASSERT_GE(kept, 0);
    const int boxes = link->BoxCount();

    ASSERT_EQ(game->CanTakeBack(), TakeBackState::Allowed);
    ASSERT_TRUE(game->TakeBack());
    AwaitHuman();

    GameRecord expected = before;
    expected.turns.resize(static_cast<std::size_t>(kept));
    expected.takeBacks = {{kept, c.seat, c.undone}};
    EXPECT_EQ(game->Record(), expected);
    EXPECT_EQ(WrittenRecord(), expected);
    ExpectReplayOf(expected, dir, *game, c.seat);
    // The rack the player had when the turn taken back began, slot by slot.
    EXPECT_EQ(game->PlayerAt(c.seat)->Rack(), before.turns[static_cast<std::size_t>(kept)].rack);
    if (c.first == SeatKind::Human && c.second == SeatKind::Human) {
        ASSERT_EQ(link->BoxCount(), boxes + 1);
        EXPECT_EQ(link->Boxes().back().text, "Ann" + texts.GetText(Text::Turn));
    } else {
        EXPECT_EQ(link->BoxCount(), boxes);
    }

    // The same move again: the bag and its generator give the same draws, the computer the
    // same reply, so the game is the one taken back.
    PlayAgain(before.turns[static_cast<std::size_t>(kept)]);
    AwaitHuman();
    game->StopGame();
    const GameRecord again = game->Record();
    EXPECT_EQ(again.turns, before.turns);
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeBackLive, ::testing::ValuesIn(kLive),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakeBackTest, TheRecordFileResumesToTheSamePosition) {
    Configure(Seats(SeatKind::Human, SeatKind::Computer));
    QueueHumanMove();
    QueueHumanMove();
    game->StartGame();
    AwaitHuman();
    ASSERT_TRUE(game->TakeBack());
    AwaitHuman();
    const TestSupport::LiveState taken = TestSupport::CaptureState(*game);
    const GameRecord record = game->Record();
    ASSERT_EQ(record.takeBacks.size(), 1u);
    game->StopGame();  // Exit

    // The program started again over the same folder.
    TestSupport::SecondRun second(dir);
    second.game.ResumeLastGame();
    second.AwaitHuman();
    const TestSupport::LiveState resumed = TestSupport::CaptureState(second.game);
    EXPECT_TRUE(resumed.board == taken.board);
    EXPECT_EQ(resumed.racks[0], taken.racks[0]);
    EXPECT_EQ(resumed.racks[1], taken.racks[1]);
    EXPECT_EQ(resumed.bag, taken.bag);
    EXPECT_EQ(resumed.scores[0], taken.scores[0]);
    EXPECT_EQ(second.game.CurrentIndex(), 1);
    EXPECT_EQ(second.game.Record(), record);
    // A second take-back in the resumed game adds to the marks.
    ASSERT_TRUE(second.game.TakeBack());
    second.AwaitHuman();
    const GameRecord twice = second.game.Record();
    ASSERT_EQ(twice.takeBacks.size(), 2u);
    EXPECT_EQ(twice.turns.size(), record.turns.size() - 2);
    EXPECT_EQ(ReadRecordFile(dir.File(kRecordFileName)), twice);
}

TEST_F(TakeBackTest, TilesLaidThisTurnGoBackToTheRack) {
    Configure(Seats(SeatKind::Human, SeatKind::Computer));
    QueueHumanMove();
    game->StartGame();
    AwaitHuman();
    const GameRecord before = game->Record();
    // The player lays a tile of the new turn, then takes back.
    int code = 0;
    for (const int tile : game->PlayerAt(1)->Rack()) {
        if (tile >= 0 && tile != LetterSet::English().JokerCode()) code = tile;
    }
    link->Lay(0, 0, ToWide(LetterSet::English().ShownLetter(code)));
    ASSERT_TRUE(game->TakeBack());
    AwaitHuman();
    EXPECT_EQ(game->PlayerAt(1)->Rack(), before.turns[0].rack);
    ExpectReplayOf(game->Record(), dir, *game, 1);
    EXPECT_TRUE(game->GameBoard().Snapshot().IsEmpty(0, 0));
}

TEST_F(TakeBackTest, IsRefusedWhenNothingOfAHumanCanBeTakenBack) {
    // Before the first human turn: the computer has played, the human's first turn waits.
    Configure(Seats(SeatKind::Computer, SeatKind::Human));
    EXPECT_EQ(game->CanTakeBack(), TakeBackState::NoGame);
    EXPECT_FALSE(game->TakeBack());
    game->StartGame();
    AwaitHuman();
    const GameRecord before = game->Record();
    ASSERT_EQ(before.turns.size(), 1u);
    EXPECT_EQ(game->CanTakeBack(), TakeBackState::NoTurnYet);
    EXPECT_FALSE(game->TakeBack());
    EXPECT_TRUE(game->IsAwaitingMove());
    EXPECT_EQ(game->Record(), before);
    EXPECT_EQ(WrittenRecord(), before);
    game->StopGame();

    // While the computer thinks, and in a game of two computers.
    for (const SeatKind first : {SeatKind::Human, SeatKind::Computer}) {
        SCOPED_TRACE(first == SeatKind::Human ? "human first" : "two computers");
        Configure(Seats(first, SeatKind::Computer));
        if (first == SeatKind::Human) QueueHumanMove();
        ManualResetEvent searching;
        ManualResetEvent checked;
        link->onWaitCursor = [&] {
            if (!game->PlayerAt(1) || game->CurrentIndex() != 2 || searching.IsSet()) return;
            searching.Set();
            checked.WaitFor(kHangGuard);
        };
        game->StartGame();
        ASSERT_TRUE(searching.WaitFor(kHangGuard));
        const GameRecord thinking = game->Record();
        EXPECT_EQ(game->CanTakeBack(), first == SeatKind::Human ? TakeBackState::NotYourTurn
                                                                : TakeBackState::ComputersOnly);
        EXPECT_FALSE(game->TakeBack());
        EXPECT_EQ(game->Record(), thinking);
        checked.Set();
        game->StopGame();
        link->onWaitCursor = nullptr;
    }

    // After the end of the game.
    Configure(Seats(SeatKind::Human, SeatKind::Human));
    for (int turn = 0; turn < 6; ++turn)
        link->QueueHumanTurn([](FakeScreenLink&) {});  // six passes end it
    link->BlockResults(true);
    game->StartGame();
    ASSERT_TRUE(link->resultsPending.WaitFor(kHangGuard));
    EXPECT_EQ(game->CanTakeBack(), TakeBackState::GameOver);
    EXPECT_FALSE(game->TakeBack());
    game->StopGame();
    EXPECT_EQ(game->CanTakeBack(), TakeBackState::GameOver);
    EXPECT_TRUE(WrittenRecord().finished);
    EXPECT_TRUE(WrittenRecord().takeBacks.empty());
}

}  // namespace
}  // namespace Tessarix
