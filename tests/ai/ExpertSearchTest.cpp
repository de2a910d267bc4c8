// The expert level's choice: taking back a board joker scores as the game scores that human
// move, the leave values weigh in while the bag holds tiles and not once it is empty, the end of
// the game weighs each move against the opponent's best reply and prefers going out, the turn
// lays what was chosen, and the leave file reads back what was written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TestBoards.h"
#include "ai/ComputerPlayer.h"
#include "ai/ExpertSearch.h"
#include "core/Exceptions.h"
#include "game/MoveChecker.h"
#include "settings/TextTable.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

const LetterSet& English() {
    return LetterSet::English();
}

LetterCounts Rack(const char* letters) {
    return CountLetters(Testing::MakeRack(letters, English()), English());
}

// Fills the holes below the playing rows with every tile of the bag size except `keep`, on
// squares that never touch, so that only `keep` (the opponent's rack and the rack) are unseen.
BoardGrid WithBagEmptied(BoardGrid board, int pool, const LetterCounts& keep) {
    std::vector<int> tiles;
    const std::vector<int>& all = English().TileCounts(pool);
    for (int code = 0; code < static_cast<int>(all.size()); ++code) {
        int n = all[code] - (code < static_cast<int>(keep.size()) ? keep[code] : 0);
        for (unsigned r = 0; r < board.Rows(); ++r) {
            for (unsigned c = 0; c < board.Columns(); ++c) {
                if (!board.IsEmpty(r, c) && CellLetter(board.Cell(r, c)) == code) --n;
            }
        }
        tiles.insert(tiles.end(), static_cast<std::size_t>(std::max(n, 0)), code);
    }
    BoardGrid grown(board.Rows() + 20, board.Columns());
    for (unsigned r = 0; r < grown.Rows(); ++r) {
        for (unsigned c = 0; c < grown.Columns(); ++c) {
            if (r < board.Rows()) {
                grown.SetPremium(r, c, static_cast<PremiumKind>(board.Premium(r, c)));
                grown.SetCell(r, c, board.Cell(r, c));
                continue;
            }
            grown.SetPremium(r, c, PremiumKind::NoSquare);
            if (r > board.Rows() && (r + c) % 2 == 0 && !tiles.empty()) {
                grown.SetCell(r, c, tiles.back());
                tiles.pop_back();
            }
        }
    }
    EXPECT_TRUE(tiles.empty()) << "the board is too small for the bag";
    return grown;
}

TEST(ExpertSearch, TakingBackAJokerScoresAsTheMoveCheckerScoresIt) {
    // A joker showing A on a double word square; the rack holds an A.
    const BoardGrid board = Testing::MakeBoard({".......", "..CaT..", "......."}, English(),
                                               {".......", "...D...", "......."});
    Dictionary dictionary = Testing::MakeDictionary({"CAT", "CATS", "SCAT"});
    const auto index = WordIndex::For(dictionary, English());
    ExpertSearch search(board, index, {});
    const std::vector<ExpertOption> ranked = search.Rank(Rack("AS"), false, 10);
    ASSERT_FALSE(ranked.empty());
    const ExpertOption& best = ranked.front();
    ASSERT_EQ(best.kind, ExpertOption::Kind::Move);
    ASSERT_EQ(best.swaps.size(), 1u);

    // The same move laid by a human: the A on the joker, the joker laid again.
    BoardGrid human = board;
    const std::vector<TilePlacement> tiles = TilesOf(best, board, English());
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0], (TilePlacement{English().LetterCode('A'), 1, 3}));
    for (const TilePlacement& t : tiles) {
        const bool joker = t.cellValue >= CellStateStride;
        human.SetCell(
            t.row, t.column,
            MakeCell(CellLetter(t.cellValue), joker ? CellState::FreshJoker : CellState::Swapped));
    }
    Board shared;
    shared.Assign(human);
    const TextTable texts(std::string("english"));
    MoveChecker checker(shared, dictionary, English(), texts);
    checker.Validate(false);
    EXPECT_EQ(best.score, checker.Score());
    // CATS or SCAT doubled by the joker's square: more than either laid with the rack's S alone.
    EXPECT_EQ(best.score, 12);
    const auto plain = std::find_if(ranked.begin(), ranked.end(), [](const ExpertOption& o) {
        return o.kind == ExpertOption::Kind::Move && o.swaps.empty();
    });
    ASSERT_NE(plain, ranked.end());
    EXPECT_EQ(plain->score, 6);

    // The turn lays it so: the A goes onto the joker's square, the S stays on the rack.
    Board live;
    live.Assign(board);
    TurnSignals signals;
    ComputerOptions options;
    options.difficult = 4;
    options.pause = std::chrono::milliseconds(0);
    ComputerPlayer computer("expert", live, dictionary, English(), 7, signals, options);
    computer.Rack() = Testing::MakeRack("AS", English());
    computer.TakeTurn(false);
    EXPECT_EQ(computer.LastMove(), tiles);
    EXPECT_EQ(computer.Score(), 12);
    EXPECT_EQ(std::count(computer.Rack().begin(), computer.Rack().end(), English().LetterCode('S')),
              1);
}

TEST(ExpertSearch, LeavesCountWhileTheBagHoldsTilesAndNotAtTheEnd) {
    const BoardGrid board = Testing::MakeBoard({".......", ".CAT...", "......."}, English());
    Dictionary dictionary = Testing::MakeDictionary({"CAT", "CATS", "SCAT"});
    const auto index = WordIndex::For(dictionary, English());
    LeaveValues leaves(English());
    leaves.At(0).value[English().LetterCode('S')] = 50;
    ExpertSettings settings;
    settings.pool = 0;
    settings.leaves = &leaves;

    // Mid-game: keeping the S is worth more than the points of laying it.
    ExpertSearch middle(board, index, settings);
    const std::vector<ExpertOption> kept = middle.Rank(Rack("SQ"), false, 1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, ExpertOption::Kind::Exchange);
    EXPECT_EQ(kept[0].given[English().LetterCode('Q')], 1);
    EXPECT_DOUBLE_EQ(kept[0].equity, 50);

    // The bag empty (the opponent holds an E): no exchange, the S is laid, and each move counts
    // its points less the opponent's best reply.
    LetterCounts unseen = Rack("SQE");
    const BoardGrid late = WithBagEmptied(board, 0, unseen);
    ExpertSearch end(late, index, settings);
    ASSERT_TRUE(end.BagEmpty(Rack("SQ")));
    EXPECT_EQ(end.Unseen(Rack("SQ")), Rack("E"));
    const std::vector<ExpertOption> ranked = end.Rank(Rack("SQ"), false, 10);
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().kind, ExpertOption::Kind::Move);
    for (const ExpertOption& option : ranked) {
        EXPECT_NE(option.kind, ExpertOption::Kind::Exchange);
        if (option.kind != ExpertOption::Kind::Move) continue;
        BoardGrid after = late;
        for (const TilePlacement& t : TilesOf(option, late, English()))
            after.SetCell(t.row, t.column, t.cellValue);
        EXPECT_EQ(option.equity,
                  option.score - ExpertSearch::BestScore(after, *index, Rack("E"), nullptr));
    }
}

TEST(ExpertSearch, AtTheEndAMoveThatGoesOutComesFirst) {
    // ZA with the Z on a triple word scores 33 but keeps the S; CATSZ (a word of this test's
    // dictionary) scores 16 and lays both tiles; ZA and CATS laid together score 39 and lay both.
    const BoardGrid board = Testing::MakeBoard({"........", ".CAT....", "........"}, English(),
                                               {"..T.....", "........", "........"});
    Dictionary dictionary = Testing::MakeDictionary({"CAT", "CATS", "ZA", "CATSZ"});
    const auto index = WordIndex::For(dictionary, English());
    const BoardGrid late = WithBagEmptied(board, 0, Rack("SZ"));
    ExpertSearch end(late, index, {7, 0, nullptr, nullptr});
    ASSERT_TRUE(end.BagEmpty(Rack("SZ")));
    const std::vector<ExpertOption> ranked = end.Rank(Rack("SZ"), false, 10);
    ASSERT_GE(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].placement.Word() + "+" + ranked[0].second.Word(), "ZA+CATS");
    EXPECT_EQ(ranked[0].score, 39);
    EXPECT_EQ(ranked[1].placement.Word(), "CATSZ");
    EXPECT_EQ(ranked[1].score, 16);
    EXPECT_EQ(ranked[2].placement.Word(), "ZA");
    EXPECT_EQ(ranked[2].score, 33);
}

// A move of two parts lays the tiles of both, and the game gives it the points it was ranked
// with: two apart (ZA and CATS), and two joined (OS down making CATS, then N after its O).
TEST(ExpertSearch, AMoveOfTwoPartsLaysBothAndScoresAsTheMoveCheckerScoresIt) {
    const BoardGrid board = Testing::MakeBoard({"........", ".CAT....", "........"}, English(),
                                               {"..T.....", "........", "........"});
    const struct {
        std::vector<std::string> words;
        const char* rack;
        int score;
    } cases[] = {
        {{"CAT", "CATS", "ZA"}, "SZ", 39},
        {{"CAT", "CATS", "ON", "OS"}, "NOS", 10},
    };
    const TextTable texts(std::string("english"));
    for (const auto& c : cases) {
        Dictionary dictionary = Testing::MakeDictionary(c.words);
        const auto index = WordIndex::For(dictionary, English());
        ExpertSearch search(board, index, {7, 1, nullptr, nullptr});
        const std::vector<ExpertOption> ranked = search.Rank(Rack(c.rack), false, 1);
        ASSERT_EQ(ranked.size(), 1u);
        const ExpertOption& best = ranked[0];
        EXPECT_GT(best.second.length, 0) << c.rack;
        EXPECT_EQ(best.score, c.score) << c.rack;
        BoardGrid laid = board;
        for (const TilePlacement& tile : TilesOf(best, board, English())) {
            const bool joker = tile.cellValue >= CellStateStride;
            laid.SetCell(tile.row, tile.column,
                         MakeCell(CellLetter(tile.cellValue),
                                  joker ? CellState::FreshJoker : CellState::Fresh));
        }
        Board game;
        game.Assign(laid);
        MoveChecker checker(game, dictionary, English(), texts);
        EXPECT_NO_THROW(checker.Validate(false)) << c.rack;
        EXPECT_EQ(checker.Score(), best.score) << c.rack;
    }
}

// Ranked by points alone, the highest score comes first whatever the leave is worth and
// however the game stands: ZA and CATS together (39) before CATSZ going out, and no exchange.
TEST(ExpertSearch, RankedByScoreTheHighestScoreComesFirstAtAnyStage) {
    const BoardGrid board = Testing::MakeBoard({"........", ".CAT....", "........"}, English(),
                                               {"..T.....", "........", "........"});
    Dictionary dictionary = Testing::MakeDictionary({"CAT", "CATS", "ZA", "CATSZ"});
    const auto index = WordIndex::For(dictionary, English());
    LeaveValues leaves(English());
    leaves.At(0).value[English().LetterCode('Z')] = 50;
    ExpertSettings settings{7, 0, &leaves, nullptr};
    settings.byScore = true;
    for (const BoardGrid& grid : {board, WithBagEmptied(board, 0, Rack("SZ"))}) {
        ExpertSearch search(grid, index, settings);
        const std::vector<ExpertOption> ranked = search.Rank(Rack("SZ"), false, 3);
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(ranked[0].placement.Word() + "+" + ranked[0].second.Word(), "ZA+CATS");
        EXPECT_EQ(ranked[0].score, 39);
        for (const ExpertOption& option : ranked) {
            EXPECT_EQ(option.kind, ExpertOption::Kind::Move);
            EXPECT_LE(option.score, 39);
        }
    }
}

TEST(LeaveValues, WrittenValuesReadBackAndADamagedFileIsRefused) {
    TestSupport::TempDir folder;
    LeaveValues values(LetterSet::Russian());
    values.SetVowels(Utf8ToCp1251("АЕИОУЫЭЮЯ"));
    values.At(1).value[3] = 2.5;
    values.At(1).further[3] = -1.25;
    values.At(2).value[LetterSet::Russian().JokerCode()] = 24.75;
    values.At(0).balance = -0.5;
    values.Write(folder.File("russian.leaves"), "# test\n");
    const LeaveValues read = LeaveValues::Read(folder.File("russian.leaves"), LetterSet::Russian());
    for (int pool = 0; pool < LetterSet::kPoolSizes; ++pool) {
        EXPECT_EQ(read.At(pool).value, values.At(pool).value);
        EXPECT_EQ(read.At(pool).further, values.At(pool).further);
        EXPECT_EQ(read.At(pool).balance, values.At(pool).balance);
    }
    EXPECT_TRUE(read.IsVowel(LetterSet::Russian().LetterCode(Utf8ToCp1251("Я")[0])));
    // Two kept copies of letter 3 and a joker, with a bag of size 1.
    LetterCounts kept(static_cast<std::size_t>(LetterSet::Russian().TileKinds()), 0);
    kept[3] = 2;
    EXPECT_DOUBLE_EQ(read.Value(kept, 1), 2 * 2.5 - 1.25);

    for (const char* damaged : {"pool 1\ntile QQ 1 2\n", "pool 7\n", "tile A 1 2\n",
                                "pool 1\ntile A one 2\n", "pool 1\nbalance\n", "colour blue\n"}) {
        folder.Write("bad.leaves", damaged);
        EXPECT_THROW(LeaveValues::Read(folder.File("bad.leaves"), LetterSet::English()), EDictFile)
            << damaged;
    }
    EXPECT_THROW(LeaveValues::Read(folder.File("none.leaves"), LetterSet::English()), EDictFile);
}

}  // namespace
}  // namespace Tessarix
