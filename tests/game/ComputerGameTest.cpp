// Whole games with the computer in a seat, audited after every turn from the screen calls the
// game thread makes: tiles are neither made nor lost, every move is legal by the human's rules
// and scores what those rules give it, and the game ends exactly when it should.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "game/GameFixture.h"
#include "game/MoveChecker.h"
#include "game/TileBag.h"

namespace Tessarix {
namespace {

using TestSupport::FakeScreenLink;
using TestSupport::kHangGuard;

// Every two-letter word and a few hundred longer ones drawn from the alphabet with a fixed
// generator: enough for long games, small enough for a quick search.
std::vector<std::string> MadeUpWords(const std::string& alphabet, int longer) {
    std::vector<std::string> words = TestSupport::TwoLetterWords(alphabet);
    std::uint32_t state = 2463534242u;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int i = 0; i < longer; ++i) {
        std::string word(3 + next() % 3, ' ');
        for (char& c : word)
            c = alphabet[next() % alphabet.size()];
        words.push_back(word);
    }
    return words;
}

// Watches a game from inside the screen calls, on the game thread.
class Audit {
public:
    Audit(Game& game, const Settings& settings, const TextTable& texts, FakeScreenLink& link)
        : game_(game), settings_(settings), texts_(texts), link_(link) {}

    // After a move was written into the board; the mover's move list is still there.
    void AfterMove() {
        const int index = game_.CurrentIndex();
        Player& mover = *game_.PlayerAt(index);
        const BoardGrid now = game_.GameBoard().Snapshot();
        const auto& move = mover.LastMove();
        EXPECT_FALSE(move.empty());

        // Exactly the move's squares changed, each to its placement.
        int changed = 0;
        for (unsigned r = 0; r < now.Rows(); ++r) {
            for (unsigned c = 0; c < now.Columns(); ++c) {
                if (now.Cell(r, c) != before_.Cell(r, c)) ++changed;
            }
        }
        EXPECT_EQ(changed, static_cast<int>(move.size()));

        // The same move laid as fresh tiles must pass the human's rules and score the same.
        BoardGrid fresh = before_;
        bool regainsJoker = false;
        for (const TilePlacement& p : move) {
            const auto r = static_cast<unsigned>(p.row);
            const auto c = static_cast<unsigned>(p.column);
            EXPECT_EQ(now.Cell(r, c), p.cellValue);
            if (before_.IsEmpty(r, c)) {
                fresh.SetCell(r, c, p.cellValue + 2 * CellStateStride);
            } else {
                // Only a board joker can be covered: by its own letter.
                EXPECT_TRUE(before_.IsJoker(r, c));
                EXPECT_EQ(CellLetter(before_.Cell(r, c)), p.cellValue);
                fresh.SetCell(r, c, p.cellValue + 4 * CellStateStride);
                regainsJoker = true;
            }
        }
        Board check;
        check.Assign(fresh);
        MoveChecker checker(check, *game_.CurrentDictionary(), settings_.Letters(), texts_);
        try {
            checker.Validate(firstMove_);
        } catch (const Exception& e) {
            ADD_FAILURE() << "turn " << turns_ << ": an illegal move: " << e.Message();
        }
        const int gained = mover.Score() - sums_[index];
        // The computer does not score the words through a regained joker's square.
        if (!regainsJoker) {
            EXPECT_EQ(gained, checker.Score()) << "turn " << turns_;
        }
        EXPECT_GT(gained, 0);
        sums_[index] += gained;
        firstMove_ = false;
        ++moves_;
    }

    // After every turn (and once when the game is set up), from SetCaptions.
    void AfterTurn() {
        Player* first = game_.PlayerAt(1);
        if (!first || !game_.Bag()) return;  // the game is being reset
        const BoardGrid now = game_.GameBoard().Snapshot();
        if (!started_) {  // set up, racks not dealt yet
            started_ = true;
            before_ = now;
            return;
        }
        EXPECT_FALSE(ended_) << "a turn was played after the game had ended";
        ++turns_;
        const bool laid = now != before_;
        passRun_ = laid ? 0 : passRun_ + 1;
        EXPECT_LE(passRun_, 6);

        // Tiles: bag + racks + board = the letter set's pool, kind by kind.
        const LetterSet& letters = settings_.Letters();
        std::vector<int> counts(letters.TileKinds(), 0);
        for (const int code : game_.Bag()->Tiles())
            ++counts[code];
        for (const int index : {1, 2}) {
            for (const int code : game_.PlayerAt(index)->Rack()) {
                if (code >= 0) ++counts[code];
            }
        }
        for (unsigned r = 0; r < now.Rows(); ++r) {
            for (unsigned c = 0; c < now.Columns(); ++c) {
                const int value = now.Cell(r, c);
                if (value == EmptyCell) continue;
                const CellState state = StateOf(value);
                EXPECT_TRUE(IsSettledState(state));
                ++counts[IsJokerState(state) ? letters.JokerCode() : CellLetter(value)];
            }
        }
        EXPECT_EQ(counts, settings_.TileCounts()) << "turn " << turns_;

        // Scores are the sums of the moves, and the captions show them.
        for (const int index : {1, 2}) {
            EXPECT_EQ(game_.PlayerAt(index)->Score(), sums_[index]) << "turn " << turns_;
        }
        const auto caption = [&](int index) {
            Player& p = *game_.PlayerAt(index);
            return p.Name() + " : " + std::to_string(p.Score());
        };
        EXPECT_EQ(link_.Captions(), std::make_pair(caption(1), caption(2)));
        before_ = now;
        ended_ = Over();
    }

    // An end condition holds: six turns without a tile, or the bag and both racks empty.
    bool Over() const {
        const int hand = settings_.RackSize();
        return passRun_ == 6 ||
               (game_.Bag()->IsEmpty() && game_.PlayerAt(1)->EmptySlotCount() == hand &&
                game_.PlayerAt(2)->EmptySlotCount() == hand);
    }
    bool EndedByPasses() const { return passRun_ == 6; }
    int Turns() const { return turns_; }
    int Moves() const { return moves_; }

private:
    Game& game_;
    const Settings& settings_;
    const TextTable& texts_;
    FakeScreenLink& link_;
    BoardGrid before_;
    bool started_ = false;
    bool ended_ = false;
    bool firstMove_ = true;
    int sums_[3] = {0, 0, 0};
    int turns_ = 0;
    int moves_ = 0;
    int passRun_ = 0;
};

class ComputerGameTest : public TestSupport::GameFixture {
protected:
    static GameSettings TwoComputers(const std::string& language, int level) {
        GameSettings s;
        s.firstPlayer = SeatKind::Computer;
        s.firstPlayerName = "North";
        s.secondPlayer = SeatKind::Computer;
        s.secondPlayerName = "South";
        s.language = LanguageSetting::Read(language);
        s.bagSize = 0;
        s.table = "Classic.tbl";
        s.level = static_cast<Level>(level);
        s.rackSize = 7;
        return s;
    }

    static const LetterSet& LettersOf(const std::string& language) {
        return language == "russian" ? LetterSet::Russian() : LetterSet::English();
    }

    // Plays a whole game to the winner board under the audit and checks its end.
    void PlayAudited(const GameSettings& s) {
        Configure(s);
        Audit audit(*game, *settings, texts, *link);
        link->onRedraw = [&] { audit.AfterMove(); };
        link->onCaptions = [&] { audit.AfterTurn(); };
        struct Unhook {
            Game& game;
            FakeScreenLink& link;
            ~Unhook() {
                game.StopGame();
                link.onRedraw = nullptr;
                link.onCaptions = nullptr;
            }
        } unhook{*game, *link};
        game->StartGame();
        ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(kHangGuard));

        EXPECT_TRUE(audit.Over());
        EXPECT_GT(audit.Turns(), 0);
        const int first = game->PlayerAt(1)->Score();
        const int second = game->PlayerAt(2)->Score();
        const std::string winner = first > second   ? s.firstPlayerName
                                   : second > first ? s.secondPlayerName
                                                    : texts.GetText(Text::Friendship);
        EXPECT_EQ(link->LastResults(),
                  (FakeScreenLink::Results{winner, s.firstPlayerName, s.secondPlayerName,
                                           std::to_string(first), std::to_string(second)}));
        EXPECT_TRUE(link->Boxes().empty());  // no turn is announced to a computer
        EXPECT_EQ(link->Count("AddRackTile"), 0);
        EXPECT_EQ(link->Count("EndProgram"), 0);
        endedByPasses_ = audit.EndedByPasses();
        moves_ = audit.Moves();
    }

    bool endedByPasses_ = false;
    int moves_ = 0;
};

struct LevelCase {
    const char* language;
    int level;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.language << " level " << c.level;
}

class ComputerAgainstComputer : public ComputerGameTest,
                                public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ComputerAgainstComputer, PlaysAWholeGameByTheRules) {
    const LevelCase& c = GetParam();
    CopyDataFile("Classic.tbl");
    WriteDictionary(std::string(c.language) + ".dic",
                    MadeUpWords(LettersOf(c.language).Alphabet(), 400));
    PlayAudited(TwoComputers(c.language, c.level));
    EXPECT_GT(moves_, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerAgainstComputer,
                         ::testing::Values(LevelCase{"english", 1}, LevelCase{"english", 2},
                                           LevelCase{"english", 3}, LevelCase{"russian", 1},
                                           LevelCase{"russian", 2}, LevelCase{"russian", 3}),
                         [](const auto& info) {
                             return std::string(info.param.language) +
                                    std::to_string(info.param.level);
                         });

class WithShippedDictionary : public ComputerGameTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(WithShippedDictionary, AGameRunsToItsEnd) {
    CopyDataFile("Classic.tbl");
    const std::string file = std::string(GetParam()) + ".dic";
    CopyDataFile(file);
    auto s = TwoComputers(GetParam(), 3);
    s.bagSize = 1;
    PlayAudited(s);
    EXPECT_GT(moves_, 10);
    // With this deal the English game lays every tile: the bag and both racks run empty.
    if (std::string(GetParam()) == "english") {
        EXPECT_FALSE(endedByPasses_);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WithShippedDictionary, ::testing::Values("english", "russian"));

TEST_F(ComputerGameTest, WithoutPlayableWordsSixPassesEndTheGame) {
    CopyDataFile("Classic.tbl");
    // Ten letters: no rack of seven can lay the first word.
    WriteDictionary("english.dic", {"ABCDEFGHIJ"});
    PlayAudited(TwoComputers("english", 2));
    EXPECT_TRUE(endedByPasses_);
    EXPECT_EQ(moves_, 0);
    EXPECT_EQ(link->LastResults()->winner, "friendship");
}

TEST_F(ComputerGameTest, AHumanAgainstTheComputerSeesNoAnnouncementAndOnlyHisRack) {
    CopyDataFile("Classic.tbl");
    WriteDictionary("english.dic", MadeUpWords(LetterSet::English().Alphabet(), 400));
    auto s = TwoComputers("english", 2);
    s.firstPlayer = SeatKind::Human;
    s.firstPlayerName = "Ann";
    Configure(s);
    std::vector<std::vector<int>> racksShown;
    for (int i = 0; i < 3; ++i) {
        link->QueueHumanTurn([&](FakeScreenLink& screen) {
            std::vector<int> shown;
            for (const auto& tile : screen.Rack()) {
                shown.push_back(
                    tile.joker ? LetterSet::English().JokerCode()
                               : LetterSet::English().LetterCode(static_cast<char>(tile.letter)));
            }
            EXPECT_EQ(shown, game->PlayerAt(1)->Rack());
            racksShown.push_back(shown);
        });
    }
    game->StartGame();
    AwaitHuman();  // Ann's fourth turn: the computer has moved three times
    EXPECT_EQ(racksShown.size(), 3u);
    EXPECT_TRUE(link->Boxes().empty());
    EXPECT_EQ(game->CurrentIndex(), 1);
    EXPECT_GT(game->PlayerAt(2)->Score(), 0);
}

TEST_F(ComputerGameTest, StoppingWhileTheComputerSearchesReturns) {
    CopyDataFile("Classic.tbl");
    CopyDataFile("english.dic");
    Configure(TwoComputers("english", 3));
    ManualResetEvent searching;
    std::atomic<bool> holdUntilStop{true};
    link->onWaitCursor = [&] {
        if (!game->PlayerAt(1)) return;  // the game's set-up, not a computer turn
        searching.Set();
        // The first turn's search then starts with the stop already requested, and must see it.
        while (holdUntilStop && !game->Signals().stopRequested)
            std::this_thread::yield();
    };
    for (int i = 0; i < 8; ++i) {
        // First four stops at a known point, then four wherever the search happens to be.
        holdUntilStop = i < 4;
        searching.Reset();
        game->StartGame();
        ASSERT_TRUE(searching.WaitFor(kHangGuard));
        game->StopGame();
        EXPECT_FALSE(game->IsRunning());
        EXPECT_TRUE(game->ThreadIdleEvent().IsSet());
        EXPECT_EQ(board.Rows(), 0u);
        if (i < 4) {
            EXPECT_EQ(link->Count("RedrawBoard"), 0);  // nothing was laid
        }
    }
    EXPECT_EQ(link->Count("SetResults"), 0);
    link->onWaitCursor = nullptr;
}

TEST_F(ComputerGameTest, ManyComputerGamesStartedAndStoppedInARowNeitherHangNorCrash) {
    CopyDataFile("Classic.tbl");
    WriteDictionary("english.dic", MadeUpWords(LetterSet::English().Alphabet(), 400));
    Configure(TwoComputers("english", 2));
    for (int i = 0; i < 200; ++i) {
        game->StartGame();
        game->StopGame();
    }
    EXPECT_FALSE(game->IsRunning());
    EXPECT_EQ(board.Rows(), 0u);
}

}  // namespace
}  // namespace Tessarix
