/*
 * Copies the grid into a flat array and works out, for both word directions, the run of tiles next
 * to every square. The first pass fills in letters, values and factors. The second reads only
 * those results, so it must come after the first has finished the whole board. Nothing is updated
 * later: a changed grid needs a new object.
 */
#include "ai/SearchBoard.h"

#include "core/PremiumFactors.h"

namespace Tessarix {

SearchBoard::SearchBoard(const BoardGrid& grid, const LetterSet& letters)
    : rows_(static_cast<int>(grid.Rows())), columns_(static_cast<int>(grid.Columns())) {
    squares_.assign(static_cast<std::size_t>(rows_) * columns_, Square{});
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            Square& square = squares_[Index(row, column)];
            const int premium = grid.Premium(row, column);
            square.premium = static_cast<std::int8_t>(premium);
            square.letterTimes = static_cast<std::int8_t>(LetterFactor(premium));
            square.wordTimes = static_cast<std::int8_t>(WordFactor(premium));
            const int cell = grid.Cell(row, column);
            // An empty square keeps letter -1, which is what Occupied tests, but its premium is
            // already stored.
            if (cell == EmptyCell) continue;
            ++occupied_;
            square.letter = static_cast<std::int16_t>(CellLetter(cell));
            square.shown = letters.ShownLetter(CellLetter(cell));
            square.value = static_cast<std::int16_t>(letters.SquareValue(cell));
            // Codes from 32 up have no bit in the mask, and shifting by them would be undefined.
            if (CellLetter(cell) < 32) lettersShown_ |= 1u << CellLetter(cell);
        }
    }
    // Each walk stops at the first empty square or the edge. Tiles worth 3 and 1 above a square
    // and 2 below it give before 2, after 1 and sum 6 for an across word.
    for (int d = 0; d < 2; ++d) {
        // Across words have their cross words running down, and the other way round.
        const int dr = d == 0 ? 1 : 0;
        const int dc = d == 0 ? 0 : 1;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                CrossRun& run = squares_[Index(row, column)].cross[d];
                int sum = 0;
                int before = 0;
                for (int r = row - dr, c = column - dc; Inside(r, c) && Occupied(Index(r, c));
                     r -= dr, c -= dc) {
                    ++before;
                    sum += Value(Index(r, c));
                }
                int after = 0;
                for (int r = row + dr, c = column + dc; Inside(r, c) && Occupied(Index(r, c));
                     r += dr, c += dc) {
                    ++after;
                    sum += Value(Index(r, c));
                }
                run.before = static_cast<std::uint8_t>(before);
                run.after = static_cast<std::uint8_t>(after);
                run.sum = static_cast<std::int16_t>(sum);
            }
        }
    }
}

}  // namespace Tessarix
