/*
 * Swaps rack letters for jokers in place and back. The way in updates both slots and counts; the
 * way back restores the slots alone, so counts must be taken anew afterwards.
 */
#include "ai/JokerSwaps.h"

#include <algorithm>

namespace Tessarix {

JokerSwapList PrepareJokerSwaps(const BoardGrid& board, std::vector<int>& rack,
                                LetterCounts& counts, const LetterSet& letters) {
    JokerSwapList swaps;
    const int joker = letters.JokerCode();
    for (unsigned row = 0; row < board.Rows(); ++row) {
        for (unsigned column = 0; column < board.Columns(); ++column) {
            if (!board.IsJoker(row, column)) continue;
            const int letter = CellLetter(board.Cell(row, column));
            // With one E on the rack and two board jokers standing for E, the first claims the
            // slot and the second finds none.
            const auto slot = std::find(rack.begin(), rack.end(), letter);
            if (slot == rack.end()) continue;
            swaps.push_back({static_cast<int>(row), static_cast<int>(column)});
            --counts[letter];
            *slot = joker;
            ++counts[joker];
        }
    }
    return swaps;
}

void UndoJokerSwaps(JokerSwapList& swaps, const BoardGrid& board, std::vector<int>& rack,
                    const LetterSet& letters) {
    for (const JokerSwap& swap : swaps) {
        // Slots are not remembered: the rack's tiles come back right, but a letter may return to
        // another slot than it left.
        const auto slot = std::find(rack.begin(), rack.end(), letters.JokerCode());
        if (slot != rack.end()) *slot = CellLetter(board.Cell(swap.row, swap.column));
    }
    swaps.clear();
}

}  // namespace Tessarix
