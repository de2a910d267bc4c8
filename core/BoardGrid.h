#pragma once
// The board's two grids as a plain value: the premium kind and the cell value of every square.
// Row 0 is the top row, column 0 the leftmost column. Positions are unsigned, so a negative
// index converted by a caller is simply outside.

#include <vector>

#include "core/Cell.h"

namespace Tessarix {

class BoardGrid {
public:
    BoardGrid() = default;
    // A board of plain squares, all empty.
    BoardGrid(unsigned rows, unsigned columns);

    unsigned Rows() const { return rows_; }
    unsigned Columns() const { return columns_; }
    bool Inside(unsigned row, unsigned column) const { return row < rows_ && column < columns_; }

    // The premium kind, or -1 outside (distinct from NoSquare, 0).
    int Premium(unsigned row, unsigned column) const {
        return Inside(row, column) ? premium_[Index(row, column)] : -1;
    }
    // The cell value, or -1 outside.
    int Cell(unsigned row, unsigned column) const {
        return Inside(row, column) ? cells_[Index(row, column)] : EmptyCell;
    }
    bool IsEmpty(unsigned row, unsigned column) const { return Cell(row, column) == EmptyCell; }
    void SetCell(unsigned row, unsigned column, int value) {
        if (Inside(row, column)) cells_[Index(row, column)] = value;
    }
    void SetPremium(unsigned row, unsigned column, PremiumKind kind) {
        if (Inside(row, column)) premium_[Index(row, column)] = static_cast<int>(kind);
    }

    // All false outside. An empty square counts as settled (state 0).
    bool IsJoker(unsigned row, unsigned column) const;
    bool IsSettled(unsigned row, unsigned column) const;
    bool IsFresh(unsigned row, unsigned column) const;
    bool IsSwapped(unsigned row, unsigned column) const;

    // Every cell to -1, both grids released, dimensions 0.
    void Clear();

    bool operator==(const BoardGrid&) const = default;

private:
    unsigned Index(unsigned row, unsigned column) const { return row * columns_ + column; }

    unsigned rows_ = 0;
    unsigned columns_ = 0;
    std::vector<int> premium_;
    std::vector<int> cells_;
};

}  // namespace Tessarix
