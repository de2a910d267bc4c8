#include "ai/SearchBoard.h"

namespace Tessarix {

SearchBoard::SearchBoard(const BoardGrid& grid, const LetterSet& letters)
    : rows_(static_cast<int>(grid.Rows())), columns_(static_cast<int>(grid.Columns())) {
    const std::size_t squares = static_cast<std::size_t>(rows_) * columns_;
    letter_.assign(squares, -1);
    shown_.assign(squares, '-');
    value_.assign(squares, 0);
    premium_.assign(squares, 0);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const int square = Square(row, column);
            const int cell = grid.Cell(row, column);
            premium_[square] = grid.Premium(row, column);
            if (cell == EmptyCell) continue;
            ++occupied_;
            letter_[square] = CellLetter(cell);
            if (CellLetter(cell) < 32) lettersShown_ |= 1u << CellLetter(cell);
            shown_[square] = letters.ShownLetter(CellLetter(cell));
            value_[square] = letters.SquareValue(cell);
        }
    }
    for (int d = 0; d < 2; ++d) {
        // Across words have their cross words running down, and the other way round.
        const int dr = d == 0 ? 1 : 0;
        const int dc = d == 0 ? 0 : 1;
        cross_[d].assign(squares, CrossRun{});
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                CrossRun& run = cross_[d][Square(row, column)];
                int sum = 0;
                int before = 0;
                for (int r = row - dr, c = column - dc; Inside(r, c) && Occupied(Square(r, c));
                     r -= dr, c -= dc) {
                    ++before;
                    sum += value_[Square(r, c)];
                }
                int after = 0;
                for (int r = row + dr, c = column + dc; Inside(r, c) && Occupied(Square(r, c));
                     r += dr, c += dc) {
                    ++after;
                    sum += value_[Square(r, c)];
                }
                run.before = static_cast<std::uint8_t>(before);
                run.after = static_cast<std::uint8_t>(after);
                run.sum = static_cast<std::int16_t>(sum);
            }
        }
    }
}

}  // namespace Tessarix
