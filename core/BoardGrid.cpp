/*
 * Builds and clears the two grids and sorts squares by the state part of their cell value.
 */
#include "core/BoardGrid.h"

namespace Tessarix {

BoardGrid::BoardGrid(unsigned rows, unsigned columns)
    : rows_(rows),
      columns_(columns),
      premium_(static_cast<std::size_t>(rows) * columns, static_cast<int>(PremiumKind::Plain)),
      cells_(static_cast<std::size_t>(rows) * columns, EmptyCell) {}

bool BoardGrid::IsJoker(unsigned row, unsigned column) const {
    return Inside(row, column) && IsJokerState(StateOf(Cell(row, column)));
}

// Cell gives -1 outside, and its state reads as Settled, so without the Inside test squares off
// the board would count as settled.
bool BoardGrid::IsSettled(unsigned row, unsigned column) const {
    return Inside(row, column) && IsSettledState(StateOf(Cell(row, column)));
}

bool BoardGrid::IsFresh(unsigned row, unsigned column) const {
    return Inside(row, column) && IsFreshState(StateOf(Cell(row, column)));
}

// Such a square is fresh too: 152 / 34 gives 4, which IsFreshState includes.
bool BoardGrid::IsSwapped(unsigned row, unsigned column) const {
    return Inside(row, column) && StateOf(Cell(row, column)) == CellState::Swapped;
}

void BoardGrid::Clear() {
    rows_ = 0;
    columns_ = 0;
    premium_ = {};
    cells_ = {};
}

}  // namespace Tessarix
