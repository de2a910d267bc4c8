/*
 * Puts one mutex around one BoardGrid: the operations lock, pass the call to the grid and return
 * plain values or a copy. A lock lasts for one call, so two calls in a row may see different
 * boards. Load and SetLetter take no lock of their own and go through the locking methods, because
 * one thread must not lock a std::mutex twice.
 */
#include "core/Board.h"

#include "core/BoardTableFile.h"
#include "core/Cp1251.h"

namespace Tessarix {

void Board::Load(const std::string& path) {
    Clear();
    // The file is read without the lock, so a painting screen is not held up; until Assign it sees
    // an empty board.
    BoardGrid grid = ReadBoardTable(path);
    Assign(std::move(grid));
}

void Board::Assign(BoardGrid grid) {
    std::lock_guard lock(mutex_);
    grid_ = std::move(grid);
}

BoardGrid Board::Snapshot() const {
    std::lock_guard lock(mutex_);
    return grid_;
}

void Board::Clear() {
    std::lock_guard lock(mutex_);
    grid_.Clear();
}

unsigned Board::Rows() const {
    std::lock_guard lock(mutex_);
    return grid_.Rows();
}

unsigned Board::Columns() const {
    std::lock_guard lock(mutex_);
    return grid_.Columns();
}

int Board::Premium(unsigned row, unsigned column) const {
    std::lock_guard lock(mutex_);
    return grid_.Premium(row, column);
}

int Board::Cell(unsigned row, unsigned column) const {
    std::lock_guard lock(mutex_);
    return grid_.Cell(row, column);
}

void Board::SetCell(unsigned row, unsigned column, int value) {
    std::lock_guard lock(mutex_);
    grid_.SetCell(row, column, value);
}

void Board::SetLetter(unsigned row, unsigned column, char16_t letter, bool joker,
                      const LetterSet& letters) {
    const int code = letters.LetterCode(ToNarrow(letter));
    if (code < 0) return;  // not a tile of this game: storing it would make a garbage cell
    // Code 16 becomes 84 as a fresh tile and 118 as a fresh joker.
    const int value = code + (joker ? CellStateStride : 0) + 2 * CellStateStride;
    SetCell(row, column, value);
}

bool Board::IsJoker(unsigned row, unsigned column) const {
    std::lock_guard lock(mutex_);
    return grid_.IsJoker(row, column);
}

bool Board::IsSettled(unsigned row, unsigned column) const {
    std::lock_guard lock(mutex_);
    return grid_.IsSettled(row, column);
}

bool Board::IsFresh(unsigned row, unsigned column) const {
    std::lock_guard lock(mutex_);
    return grid_.IsFresh(row, column);
}

bool Board::IsSwapped(unsigned row, unsigned column) const {
    std::lock_guard lock(mutex_);
    return grid_.IsSwapped(row, column);
}

}  // namespace Tessarix
