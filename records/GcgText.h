#pragma once
// What the GCG writer and reader share: the squares' names and a move's letters.
//
//   8D   across from row 8, column D          D8   down from column D, row 8
//   RETAINs   a joker shows the small letter  RE.AINS   "." a tile already on the board

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BoardGrid.h"
#include "core/LetterSet.h"
#include "game/GameRecord.h"

namespace Tessarix::Gcg {

// Row and column count from 0 here, from 1 and "A" in the file.
std::string SquareName(int row, int column, bool across);
struct Square {
    int row = 0;
    int column = 0;
    bool across = true;
};
// Nothing when the text names no square (as "-ABC" or "(time)" do).
std::optional<Square> ReadSquareName(std::string_view text);

// A move as one line of tiles: its first square, direction and letters, 8-bit, small for a
// joker and "." for a square already covered (a letter laid on a board joker to take it back
// included). `inLine` is false when the move's tiles do not lie in one word; the line then shows
// the longest word through its first tile.
struct MoveLine {
    Square start;
    std::string word;
    bool inLine = true;
};
MoveLine DescribeMove(const BoardGrid& before, const std::vector<RecordPlacement>& placements,
                      const LetterSet& letters);

// The small letter of a capital of either alphabet (Windows-1251), and back.
char SmallLetter(char capital);
bool IsSmallLetter(char letter);
char CapitalLetter(char small);

}  // namespace Tessarix::Gcg
