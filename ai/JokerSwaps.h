#pragma once
// A joker on the board can be taken back by laying its real letter on it. Before a search, every
// board joker whose letter the rack holds turns that rack tile into a joker for the search; a
// word that then needs a joker lays the held letter on the joker's square and the joker in the
// word. Swaps the move does not use are undone afterwards.

#include <vector>

#include "ai/LetterCounts.h"
#include "core/BoardGrid.h"
#include "core/LetterSet.h"

namespace Tessarix {

struct JokerSwap {
    int row = 0;
    int column = 0;
};
using JokerSwapList = std::vector<JokerSwap>;

// Rows top to bottom, columns left to right; each board joker takes the first rack slot that
// holds its letter, and that slot holds the joker code until the swaps are undone.
JokerSwapList PrepareJokerSwaps(const BoardGrid& board, std::vector<int>& rack,
                                LetterCounts& counts, const LetterSet& letters);

// Turns a joker slot back into the letter of each swap still listed, and empties the list.
void UndoJokerSwaps(JokerSwapList& swaps, const BoardGrid& board, std::vector<int>& rack,
                    const LetterSet& letters);

}  // namespace Tessarix
