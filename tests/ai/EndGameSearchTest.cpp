// The end game search: hand-made end games whose best line is worked out in the comments, the
// search against a plain minimax without pruning or table on generated end games (same moves,
// same value, its move legal with its points by the move checker), and a search stopped or out
// of time gives no answer.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "CheckedMoves.h"
#include "EndGames.h"
#include "TestBoards.h"
#include "ai/EndGameSearch.h"
#include "ai/ExpertSearch.h"

namespace Tessarix {
namespace {

const LetterSet& English() {
    return LetterSet::English();
}

LetterCounts Rack(const char* letters, const LetterSet& set = English()) {
    LetterCounts rack = CountLetters(Testing::MakeRack(letters, set), set);
    rack.resize(static_cast<std::size_t>(set.TileKinds()), 0);
    return rack;
}

std::string Words(const ExpertOption& option) {
    if (option.kind != ExpertOption::Kind::Move) return "pass";
    std::string words = option.placement.Word();
    if (option.second.length > 0) words += "+" + option.second.Word();
    return words;
}

TEST(EndGameSearch, FindsTheBestLineOfHandMadeEndGames) {
    // Values: C 3, A 1, T 1, S 1, Z 10, Q 10; no word holds Q.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> premiums;
        std::vector<std::string> words;
        const char* mine;
        const char* theirs;
        int spread;
        std::string firstMove;  // the words of the move chosen, "|" between equal choices
    } cases[] = {
        // Nothing fits either rack: six passes end the game.
        {"both stuck", {"........", ".CAT....", "........"}, {}, {"CAT"}, "Q", "Q", 0, "pass"},
        // Stuck, the seat passes and the other lays CATS (6); a seat's empty rack does not end
        // the game, which ends on the passes after.
        {"stuck", {"........", ".CAT....", "........"}, {}, {"CAT", "CATS"}, "Q", "S", -6, "pass"},
        // The opponent never moves: CATS or SCAT (6), then SCATS (7) beats SCATS at once (7),
        // which the static choice prefers for going out.
        {"two turns beat one",
         {"........", ".CAT....", "........"},
         {},
         {"CAT", "CATS", "SCAT", "SCATS"},
         "SS",
         "Q",
         13,
         "CATS|SCAT"},
        // CATS (6) lets the opponent lay ZA on the triple word (33); AS (2) blocks it (ZAS is
        // no word) and leaves the Z stuck.
        {"blocking",
         {"........", ".CAT....", "........"},
         {"..T.....", "........", "........"},
         {"CAT", "CATS", "ZA", "AS"},
         "S",
         "Z",
         2,
         "AS"},
        // Whatever the seat does the opponent lays SCATS (7): CATS or SCAT first loses by 1,
        // passing by 7.
        {"least lost",
         {"........", ".CAT....", "........"},
         {},
         {"CAT", "CATS", "SCAT", "SCATS"},
         "S",
         "SS",
         -1,
         "CATS|SCAT"},
    };
    for (const auto& c : cases) {
        const BoardGrid board = Testing::MakeBoard(c.rows, English(), c.premiums);
        const Dictionary dictionary = Testing::MakeDictionary(c.words);
        EndGameSearch search(WordIndex::For(dictionary, English()), {});
        const EndGameResult result = search.Solve(board, Rack(c.mine), Rack(c.theirs));
        ASSERT_TRUE(result.done) << c.name;
        EXPECT_TRUE(result.exact) << c.name;
        EXPECT_EQ(result.spread, c.spread) << c.name;
        const std::string chosen = Words(result.best);
        EXPECT_NE(("|" + c.firstMove + "|").find("|" + chosen + "|"), std::string::npos)
            << c.name << ": " << chosen;
    }
}

// The value of the end game by plain minimax over every move EndGameMoves lists, each position
// worked out once.
class Reference {
public:
    explicit Reference(std::shared_ptr<const WordIndex> index) : index_(std::move(index)) {}

    int Value(BoardGrid& board, LetterCounts& mine, LetterCounts& theirs, int passes) {
        const auto empty = [](const LetterCounts& r) {
            return std::all_of(r.begin(), r.end(), [](int n) { return n == 0; });
        };
        if ((empty(mine) && empty(theirs)) || passes >= 6) return 0;
        std::string key = std::to_string(passes) + ":";
        for (unsigned r = 0; r < board.Rows(); ++r) {
            for (unsigned c = 0; c < board.Columns(); ++c)
                key += std::to_string(board.Cell(r, c)) + ",";
        }
        for (const LetterCounts* rack : {&mine, &theirs}) {
            key += "|";
            for (int n : *rack)
                key += std::to_string(n) + ",";
        }
        if (const auto known = memo_.find(key); known != memo_.end()) return known->second;
        int best = -Value(board, theirs, mine, passes + 1);
        if (!empty(mine)) {
            for (const ExpertOption& option :
                 ExpertSearch(board, index_, {}).EndGameMoves(mine, 100000)) {
                BoardGrid after = board;
                LetterCounts left = mine;
                bool takenBack = false;
                for (const TilePlacement& t : TilesOf(option, board, index_->Letters())) {
                    const bool joker = t.cellValue >= CellStateStride;
                    if (!joker || !takenBack)
                        --left[joker ? index_->Letters().JokerCode() : t.cellValue];
                    takenBack = !joker && board.IsJoker(t.row, t.column);
                    after.SetCell(t.row, t.column, t.cellValue);
                }
                best = std::max(best, option.score - Value(after, theirs, left, 0));
            }
        }
        memo_[key] = best;
        return best;
    }

private:
    std::shared_ptr<const WordIndex> index_;
    std::map<std::string, int> memo_;
};

TEST(EndGameSearch, MatchesPlainMinimaxAndPlaysOnlyLegalMoves) {
    const TextTable texts(std::string("english"));
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    int compared = 0;
    for (std::uint32_t world = 0; world < 24; ++world) {
        std::mt19937 random(4100 + world);
        std::string letters = alphabet;
        std::shuffle(letters.begin(), letters.end(), random);
        letters.resize(6);
        const Dictionary dictionary = CheckedMoves::MakeDictionary(random, letters);
        const auto index = WordIndex::For(dictionary, English());
        BoardGrid board = CheckedMoves::MakeEmptyBoard(random);
        bool firstMove = true;
        for (int step = 0; step < 6; ++step) {
            // Racks of one or two tiles, a joker now and then (the plain minimax is slow).
            LetterCounts racks[2];
            for (LetterCounts& rack : racks) {
                rack.assign(static_cast<std::size_t>(English().TileKinds()), 0);
                const int tiles = 1 + static_cast<int>(random() % 2);
                for (int i = 0; i < tiles; ++i) {
                    ++rack[random() % 9 == 0 ? English().JokerCode()
                                             : English().LetterCode(letters[random() % 6])];
                }
            }
            if (!firstMove) {
                EndGameSettings settings;
                settings.moves = 100000;
                settings.rootMoves = 100000;
                settings.joinedFirsts = 100000;
                EndGameSearch search(index, settings);
                const EndGameResult result = search.Solve(board, racks[0], racks[1]);
                ASSERT_TRUE(result.exact);
                BoardGrid copy = board;
                LetterCounts mine = racks[0];
                LetterCounts theirs = racks[1];
                EXPECT_EQ(result.spread, Reference(index).Value(copy, mine, theirs, 0))
                    << CheckedMoves::Describe(board, English(), racks[0], false);
                if (result.best.kind == ExpertOption::Kind::Move) {
                    // The move checker takes the move with the points it was chosen for.
                    BoardGrid laid = board;
                    for (const TilePlacement& t : TilesOf(result.best, board, English())) {
                        const bool joker = t.cellValue >= CellStateStride;
                        laid.SetCell(t.row, t.column,
                                     MakeCell(CellLetter(t.cellValue),
                                              joker ? CellState::FreshJoker : CellState::Fresh));
                    }
                    Board live;
                    live.Assign(laid);
                    MoveChecker checker(live, dictionary, English(), texts);
                    EXPECT_NO_THROW(checker.Validate(false))
                        << CheckedMoves::Describe(board, English(), racks[0], false);
                    EXPECT_EQ(checker.Score(), result.best.score);
                }
                ++compared;
            }
            // Lay a random placement of a full rack for the next position.
            LetterCounts full(static_cast<std::size_t>(English().TileKinds()), 0);
            for (int i = 0; i < 7; ++i)
                ++full[English().LetterCode(letters[random() % 6])];
            struct Collect : PlacementSink {
                std::vector<Placement> list;
                void Take(const Placement& p) override { list.push_back(p); }
            } next;
            PlacementGenerator(board, *index).Generate(full, firstMove, next);
            if (next.list.empty()) continue;
            CheckedMoves::Lay(board, next.list[random() % next.list.size()], English());
            firstMove = false;
        }
    }
    EXPECT_GE(compared, 100);
}

TEST(EndGameSearch, StoppedOrOutOfTimeGivesNoAnswer) {
    const BoardGrid board = Testing::MakeBoard({"........", ".CAT....", "........"}, English());
    const Dictionary dictionary = Testing::MakeDictionary({"CAT", "CATS", "SCAT", "SCATS"});
    const auto index = WordIndex::For(dictionary, English());
    std::atomic<bool> stop{true};
    EndGameSettings stopped;
    stopped.stop = &stop;
    EXPECT_FALSE(EndGameSearch(index, stopped).Solve(board, Rack("SS"), Rack("Q")).done);
    EndGameSettings late;
    late.deadline = std::chrono::steady_clock::now();
    EXPECT_FALSE(EndGameSearch(index, late).Solve(board, Rack("SS"), Rack("Q")).done);
}

// The board of a game near its end: every tile of the smallest bag but `held` (the racks and the
// bag) and those on `rows` lies on a row of holes below the play, no two touching.
BoardGrid NearTheEnd(const std::vector<std::string>& rows, const char* held) {
    const BoardGrid board = Testing::MakeBoard(rows, English());
    std::vector<int> rest;
    const std::vector<int>& counts = English().TileCounts(0);
    const LetterCounts kept = Rack(held);
    for (int code = 0; code < static_cast<int>(counts.size()); ++code) {
        int n = counts[code] - kept[code];
        for (unsigned r = 0; r < board.Rows(); ++r) {
            for (unsigned c = 0; c < board.Columns(); ++c) {
                if (!board.IsEmpty(r, c) && CellLetter(board.Cell(r, c)) == code) --n;
            }
        }
        rest.insert(rest.end(), static_cast<std::size_t>(std::max(n, 0)), code);
    }
    BoardGrid grown(board.Rows() + 2 * static_cast<unsigned>(rest.size() / 4 + 1), board.Columns());
    for (unsigned r = 0; r < grown.Rows(); ++r) {
        for (unsigned c = 0; c < grown.Columns(); ++c) {
            if (r < board.Rows()) {
                grown.SetPremium(r, c, static_cast<PremiumKind>(board.Premium(r, c)));
                grown.SetCell(r, c, board.Cell(r, c));
                continue;
            }
            grown.SetPremium(r, c, PremiumKind::NoSquare);
            if ((r - board.Rows()) % 2 == 1 && c % 2 == 0 && !rest.empty()) {
                grown.SetCell(r, c, rest.back());
                rest.pop_back();
            }
        }
    }
    EXPECT_TRUE(rest.empty()) << "the board is too small for the bag";
    return grown;
}

// The expert, with the bag empty, plays the searched line: in "two turns beat one" above its
// static choice goes out with SCATS at once.
TEST(EndGameSearch, TheExpertPlaysItsChoiceWhenTheBagIsEmpty) {
    const Dictionary dictionary = Testing::MakeDictionary({"CAT", "CATS", "SCAT", "SCATS"});
    const auto index = WordIndex::For(dictionary, English());
    const BoardGrid board = NearTheEnd({"........", ".CAT....", "........"}, "SSQ");
    ExpertSettings settings;
    settings.pool = 0;
    ExpertSearch plain(board, index, settings);
    ASSERT_TRUE(plain.BagEmpty(Rack("SS")));
    EXPECT_EQ(Words(plain.Rank(Rack("SS"), false, 1).front()), "SCATS");
    settings.endGame = true;
    const ExpertOption chosen =
        ExpertSearch(board, index, settings).Rank(Rack("SS"), false, 1).front();
    EXPECT_TRUE(Words(chosen) == "CATS" || Words(chosen) == "SCAT") << Words(chosen);
    EXPECT_EQ(chosen.equity, 13);
}

// One tile in the bag: the seat lays CATS or SCAT (6) and draws one of the eight unseen tiles
// (two of them D). The S (one in eight) leaves the opponent stuck and the seat SCATS (7); any
// other leaves the S to the opponent, who lays SCATS (7). So the move is worth
// 6 + 7/8 - 7 * 7/8 = 0.75 (1 were the two Ds one draw).
TEST(EndGameSearch, WithOneTileInTheBagEveryDrawIsWeighed) {
    const Dictionary dictionary = Testing::MakeDictionary({"CAT", "CATS", "SCAT", "SCATS"});
    const auto index = WordIndex::For(dictionary, English());
    const BoardGrid board = NearTheEnd({"........", ".CAT....", "........"}, "SQSVWXYZDD");
    ExpertSettings settings;
    settings.pool = 0;
    settings.endGame = true;
    ExpertSearch search(board, index, settings);
    ASSERT_FALSE(search.BagEmpty(Rack("SQ")));
    EXPECT_EQ(search.Unseen(Rack("SQ")), Rack("SVWXYZDD"));
    const ExpertOption chosen = search.Rank(Rack("SQ"), false, 1).front();
    EXPECT_TRUE(Words(chosen) == "CATS" || Words(chosen) == "SCAT") << Words(chosen);
    EXPECT_DOUBLE_EQ(chosen.equity, 0.75);
}

}  // namespace
}  // namespace Tessarix
