#pragma once
// A game read from another program's GCG file, played through our board and letters turn by
// turn. It is a record, not a judge: words our dictionary lacks and more tiles of a letter than
// our bag holds are accepted and marked. Our scoring (a joker scores its letter, no bonus for
// using the whole rack, no points for challenges, time or the racks left at the end) gives our
// totals, kept beside the file's.

#include <string>
#include <vector>

#include "core/BoardGrid.h"
#include "records/ImportedGame.h"

namespace Tessarix {

class Dictionary;

struct ImportedPosition {
    BoardGrid board;       // after the turn, every tile settled
    std::string racks[2];  // the racks as the file last gave them, "*" a joker
    int ourTotals[2] = {0, 0};
    int fileTotals[2] = {0, 0};
    int turn = 0;  // turns played
    bool firstMove = true;
    // The turn's own: a move's words with our points, and what is marked.
    std::vector<RecordWord> words;
    int ourScore = 0;
    std::vector<std::string> unknownWords;  // 8-bit
    std::string beyondBag;                  // letters of which the board holds more than our bag
};

// The position before the first turn, then one after each. `table` is the board, all empty
// (15 x 15 for another program's game). Throws ERecord "line N: ..." for a move our board
// cannot take (off the board, on a covered square, through an empty one).
std::vector<ImportedPosition> ReplayImported(const ImportedGame& game, BoardGrid table,
                                             const Dictionary& dictionary);

}  // namespace Tessarix
