/*
 * Checks the board's cell storage, its premiums and the predicates that read a tile's state. A
 * cell value is a letter code plus a multiple of 34 for the state, and the expected numbers here
 * are built that way. The tests fill a Board through Assign, change it by SetCell or SetLetter,
 * and read it back, also outside its edges and after Clear.
 */
#include "core/Board.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Cp1251.h"

namespace Tessarix {
namespace {

// For example 16 + 102 = 118 is letter 16 in state 3, a fresh joker. A swapped tile, state 4, must
// answer as fresh as well.
TEST(Board, PredicatesFollowTheCellState) {
    struct Case {
        int value;
        bool joker, settled, fresh, swapped;
    } cases[] = {
        {EmptyCell, false, true, false, false},  // empty reads as state 0
        {16, false, true, false, false},        {16 + 34, true, true, false, false},
        {16 + 68, false, false, true, false},   {16 + 102, true, false, true, false},
        {16 + 136, false, false, true, true},
    };
    Board board;
    board.Assign(BoardGrid(3, 3));
    for (const Case& c : cases) {
        board.SetCell(1, 1, c.value);
        EXPECT_EQ(board.IsJoker(1, 1), c.joker) << c.value;
        EXPECT_EQ(board.IsSettled(1, 1), c.settled) << c.value;
        EXPECT_EQ(board.IsFresh(1, 1), c.fresh) << c.value;
        EXPECT_EQ(board.IsSwapped(1, 1), c.swapped) << c.value;
    }
}

TEST(Board, OutsideTheBoardNothingIsStoredAndEverythingIsFalse) {
    Board board;
    board.Assign(BoardGrid(2, 3));
    board.SetCell(2, 0, 5);
    board.SetCell(0, 3, 5);
    // As unsigned, -1 wraps to the largest value, so a row above the board is caught as too large.
    board.SetCell(static_cast<unsigned>(-1), 0, 5);
    for (unsigned r = 0; r < 2; ++r) {
        for (unsigned c = 0; c < 3; ++c)
            EXPECT_EQ(board.Cell(r, c), EmptyCell);
    }
    EXPECT_EQ(board.Premium(2, 0), -1);
    EXPECT_EQ(board.Premium(0, 3), -1);
    EXPECT_EQ(board.Cell(0, 3), -1);
    // An empty square on the board does read as settled, so the position decides here, not the
    // lack of a tile.
    EXPECT_FALSE(board.IsSettled(0, 3));
    EXPECT_FALSE(board.IsJoker(5, 5));
}

TEST(Board, PremiumOutsideDiffersFromAHole) {
    BoardGrid grid(1, 2);
    grid.SetPremium(0, 0, PremiumKind::NoSquare);
    EXPECT_EQ(grid.Premium(0, 0), 0);
    EXPECT_EQ(grid.Premium(0, 2), -1);
}

// A has code 0, so its fresh tile is 68 and its fresh joker 102. A star is stored as code 26 in
// the plain fresh state, and a character outside the set leaves the square empty.
TEST(Board, SetLetterLaysFreshTilesAndFreshJokers) {
    const LetterSet& en = LetterSet::English();
    Board board;
    board.Assign(BoardGrid(2, 2));
    board.SetLetter(0, 0, u'A', false, en);
    board.SetLetter(0, 1, u'A', true, en);
    board.SetLetter(1, 0, u'*', false, en);
    board.SetLetter(1, 1, u'ж', false, en);  // not an English tile
    EXPECT_EQ(board.Cell(0, 0), 68);
    EXPECT_EQ(board.Cell(0, 1), 102);
    EXPECT_EQ(board.Cell(1, 0), 26 + 68);
    EXPECT_EQ(board.Cell(1, 1), EmptyCell);

    const LetterSet& ru = LetterSet::Russian();
    board.SetLetter(1, 1, u'Я', true, ru);
    EXPECT_EQ(board.Cell(1, 1), 31 + 102);
}

// The values r * 17 + c run from 0 to 254 without repeats. Were rows stored 15 apart instead of
// 17, (0, 15) and (1, 0) would share a cell and one value would be overwritten.
TEST(Board, ANonSquareBoardAddressesEverySquareDistinctly) {
    Board board;
    board.Assign(BoardGrid(15, 17));
    for (unsigned r = 0; r < 15; ++r) {
        for (unsigned c = 0; c < 17; ++c)
            board.SetCell(r, c, static_cast<int>(r * 17 + c));
    }
    std::set<int> seen;
    for (unsigned r = 0; r < 15; ++r) {
        for (unsigned c = 0; c < 17; ++c) {
            EXPECT_EQ(board.Cell(r, c), static_cast<int>(r * 17 + c));
            seen.insert(board.Cell(r, c));
        }
    }
    EXPECT_EQ(seen.size(), 255u);
    EXPECT_EQ(board.Rows(), 15u);
    EXPECT_EQ(board.Columns(), 17u);
}

TEST(Board, ClearReleasesBothGrids) {
    Board board;
    board.Assign(BoardGrid(4, 4));
    board.SetCell(1, 1, 3);
    board.Clear();
    EXPECT_EQ(board.Rows(), 0u);
    EXPECT_EQ(board.Columns(), 0u);
    EXPECT_EQ(board.Cell(1, 1), EmptyCell);
    // Equality with a default grid shows that nothing of the old size or tiles remains in the
    // snapshot.
    EXPECT_EQ(board.Snapshot(), BoardGrid());
}

}  // namespace
}  // namespace Tessarix
