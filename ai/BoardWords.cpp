/*
 * Scans the board square by square and collects the words lying on it into a list that keeps two
 * copies, one in the order found and one sorted so that a lookup can use binary search.
 */
#include "ai/BoardWords.h"

#include <algorithm>

namespace Tessarix {

void BoardWordList::Add(std::string word) {
    // The sorted list gets a copy first, because the push_back below moves the text out of word.
    sorted_.insert(std::upper_bound(sorted_.begin(), sorted_.end(), word), word);
    words_.push_back(std::move(word));
}

bool BoardWordList::Contains(std::string_view word) const {
    return std::binary_search(sorted_.begin(), sorted_.end(), word,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

BoardWordList CollectBoardWords(const SearchBoard& board) {
    BoardWordList list;
    auto occupied = [&](int row, int column) {
        return board.Inside(row, column) && board.Occupied(board.Index(row, column));
    };
    auto read = [&](int row, int column, int dr, int dc) {
        std::string word;
        for (; occupied(row, column); row += dr, column += dc) {
            word += board.Shown(board.Index(row, column));
        }
        return word;
    };
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(); ++column) {
            if (!occupied(row, column)) continue;
            // A word starts where the square before it is empty or off the board and the next one
            // is occupied, so its inner letters start nothing.
            if (!occupied(row - 1, column) && occupied(row + 1, column)) {
                list.Add(read(row, column, 1, 0));
            }
            if (!occupied(row, column - 1) && occupied(row, column + 1)) {
                list.Add(read(row, column, 0, 1));
            }
        }
    }
    return list;
}

}  // namespace Tessarix
