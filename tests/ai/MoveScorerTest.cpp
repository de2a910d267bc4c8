#include "ai/MoveScorer.h"

#include <gtest/gtest.h>

#include "TestBoards.h"
#include "ai/MoveChoice.h"

namespace Tessarix {
namespace {

using Testing::MakeBoard;
using Testing::MakeDictionary;

struct Scoring {
    Scoring(const std::vector<std::string>& cells, const std::vector<std::string>& premiums,
            const std::vector<std::string>& words)
        : grid(MakeBoard(cells, LetterSet::English(), premiums)),
          board(grid, LetterSet::English()),
          dictionary(MakeDictionary(words)),
          boardWords(CollectBoardWords(board)),
          scorer(board, dictionary, boardWords, LetterSet::English()) {}
    BoardGrid grid;
    SearchBoard board;
    Dictionary dictionary;
    BoardWordList boardWords;
    MoveScorer scorer;
};

TEST(ScoreMove, PremiumsCountForNewTilesOnly) {
    // C on a double word, T on a triple letter: (3 + 1 + 1 + 2 x 1) x 2.
    Scoring s({"......."}, {".D.t..."}, {});
    EXPECT_EQ(s.scorer.ScoreMove("CAT", 0, 1, Direction::Across), 14);
    // The same squares under tiles already laid count plain.
    Scoring laid({".CAT..."}, {".D.t..."}, {});
    EXPECT_EQ(laid.scorer.ScoreMove("CATS", 0, 1, Direction::Across), 6);
}

TEST(ScoreMove, ACrossWordScoresWithTheSquaresPremium) {
    // D (2) on a triple word under A (1): the cross word AD adds (2 + 1) x 3, the main word DO
    // (2 + 1) x 3.
    Scoring s({"A..", "..."}, {"...", "T.."}, {"AD"});
    EXPECT_EQ(s.scorer.ScoreMove("DO", 1, 0, Direction::Across), 9 + 9);
}

TEST(ScoreMove, CrossWordsMustBeNewDictionaryWordsOncePerMove) {
    // AD lies on the board already.
    Scoring onBoard({"A....", ".....", "...AD"}, {}, {"AD"});
    EXPECT_EQ(onBoard.scorer.ScoreMove("DO", 1, 0, Direction::Across), 0);
    // AX is no word.
    Scoring missing({"A..", "..."}, {}, {"AD"});
    EXPECT_EQ(missing.scorer.ScoreMove("XO", 1, 0, Direction::Across), 0);
    // Two new tiles form AD twice.
    Scoring twice({"A.A", "..."}, {}, {"AD"});
    EXPECT_EQ(twice.scorer.ScoreMove("DOD", 1, 0, Direction::Across), 0);
    // The cross word repeats the main word.
    Scoring same({".A", ".."}, {}, {"AD"});
    EXPECT_EQ(same.scorer.ScoreMove("AD", 1, 0, Direction::Across), 0);
}

TEST(ScoreMove, ABoardJokerCountsTheLetterItShows) {
    Scoring s({"q.."}, {}, {});
    EXPECT_EQ(s.scorer.ScoreMove("QI", 0, 0, Direction::Across), 10 + 1);
}

TEST(ScoreMove, DownWordsReadTheirCrossWordsAcross) {
    // S below-right of nothing: the S laid at (1, 1) forms AS across; Z has no neighbours.
    Scoring s({"...", "A..", "..."}, {}, {"AS"});
    EXPECT_EQ(s.scorer.ScoreMove("ZS", 0, 1, Direction::Down), (1 + 1) + (10 + 1));
}

TEST(ConsiderCandidate, EasyTakesTheFirstLongestWord) {
    BestMove best;
    ConsiderCandidate(best, 1, 0, 0, 20, Direction::Across, "ABCD");
    ConsiderCandidate(best, 1, 1, 0, 8, Direction::Across, "ABCDE");
    ConsiderCandidate(best, 1, 2, 0, 30, Direction::Down, "VWXYZ");
    EXPECT_EQ(best.word, "ABCDE");
    EXPECT_EQ(best.score, 8);
    EXPECT_EQ(best.row, 1);
    EXPECT_EQ(best.direction, Direction::Across);
}

TEST(ConsiderCandidate, NormalAndHardTakeAHigherScoreOrALongerWord) {
    for (int level : {2, 3}) {
        BestMove best;
        ConsiderCandidate(best, level, 0, 0, 20, Direction::Across, "ABCD");
        ConsiderCandidate(best, level, 1, 0, 8, Direction::Across, "ABCDE");
        EXPECT_EQ(best.word, "ABCDE");
        ConsiderCandidate(best, level, 2, 3, 15, Direction::Down, "XYZ");
        EXPECT_EQ(best.word, "XYZ") << level;
        EXPECT_EQ(best.score, 15);
        EXPECT_EQ(best.column, 3);
        EXPECT_EQ(best.direction, Direction::Down);
    }
}

}  // namespace
}  // namespace Tessarix
