// When the computer takes back a board joker, the score it adds is its own estimate, and the
// estimate counts the joker's square as a settled tile: the letter laid there scores at face
// value, without the square's premium, and only in words that hold another new tile. The move
// checker, scoring the same move laid by a human, counts that square as a fresh tile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/ComputerPlayer.h"
#include "core/Board.h"
#include "core/TurnSignals.h"
#include "dictionary/Dictionary.h"
#include "game/MoveChecker.h"
#include "settings/TextTable.h"
#include "support/BoardFixture.h"

namespace Tessarix {
namespace {

using TestSupport::MakeBoard;

const LetterSet& en = LetterSet::English();

int CheckerScore(const BoardGrid& grid, const Dictionary& dictionary) {
    Board board;
    board.Assign(grid);
    const TextTable texts("english");
    MoveChecker checker(board, dictionary, en, texts);
    checker.Validate(false);
    return checker.Score();
}

TEST(JokerTakeBack, TheEstimateCountsTheJokersSquareAsSettledWhereTheCheckerCountsItFresh) {
    // CAT lies across the top with a joker showing A on a double letter square. The computer
    // holds an A: it lays the A on the joker's square and the regained joker as Z below it,
    // which makes AZ down.
    const std::vector<std::string> premiums = {"121", "111"};
    Dictionary dictionary;
    for (const char* word : {"CAT", "AZ"})
        dictionary.AddWord(word);
    Board board;
    board.Assign(MakeBoard({"C a T", ". . ."}, en, premiums));
    TurnSignals signals;
    ComputerOptions options;
    options.pause = std::chrono::milliseconds(0);
    ComputerPlayer computer("computer", board, dictionary, en, 1, signals, options);
    computer.Rack() = {en.LetterCode('A')};
    computer.TakeTurn(false);

    const int a = en.LetterCode('A');
    const int z = en.LetterCode('Z');
    ASSERT_EQ(computer.LastMove(),
              (std::vector<TilePlacement>{{a, 0, 1}, {z + CellStateStride, 1, 1}}));
    // The estimate: AZ with the A at face value and the joker at the full value of its Z.
    EXPECT_EQ(computer.Score(), 1 + 10);

    // The checker, with the A laid as a swap: it doubles the A in AZ and scores CAT again.
    EXPECT_EQ(CheckerScore(MakeBoard({"C A! T", ". z+ ."}, en, premiums), dictionary),
              (1 * 2 + 10) + (3 + 1 * 2 + 1));
    // The same move with the joker's square counted as settled is what the computer scored.
    EXPECT_EQ(CheckerScore(MakeBoard({"C A T", ". z+ ."}, en, premiums), dictionary),
              computer.Score());
}

}  // namespace
}  // namespace Tessarix
