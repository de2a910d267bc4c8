#pragma once
// A position as one line of CGP, the form crossword-game programs pass positions in: the board
// rows from the top separated by "/", a run of empty squares as its count, a joker as the small
// letter; then both racks ("?" a joker; the player to move first), both scores and the count of
// turns in a row without a score. Anything after that (operations ending in ";") is skipped.
//
//   15/15/15/15/15/15/15/5CAt7/15/15/15/15/15/15/15 EIRS?AB/DEQ 12/0 0

#include <string>
#include <string_view>

#include "core/BoardGrid.h"
#include "core/LetterSet.h"

namespace Tessarix {

struct CgpPosition {
    BoardGrid board;       // the table's premiums with the position's tiles, all settled
    std::string racks[2];  // 8-bit letters, "*" a joker; the player to move first
    int scores[2] = {0, 0};
    int scorelessTurns = 0;
};

// UTF-8, one line without its line end. A hole of the board counts as an empty square.
std::string WriteCgp(const CgpPosition& position, const LetterSet& letters);

// `utf8` is the line; `table` the board, all empty, whose size it must have. Throws ERecord
// saying what is wrong (8-bit).
CgpPosition ReadCgp(std::string_view utf8, BoardGrid table, const LetterSet& letters);

}  // namespace Tessarix
