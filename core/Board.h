#pragma once
// The one board of the running game, shared by the game thread and the screen. The screen paints
// it at any time and lays fresh tiles while a human turn waits; the game thread commits moves.
// Every operation takes the board's lock, so neither side ever sees a half-written grid; a
// reader that needs many squares takes a Snapshot.

#include <mutex>
#include <string>

#include "core/BoardGrid.h"
#include "core/LetterSet.h"

namespace Tessarix {

class Board {
public:
    // Replaces both grids from a table file; every cell starts empty. Throws EMapFile, and
    // leaves the board cleared when it does.
    void Load(const std::string& path);
    // Replaces both grids with the given ones.
    void Assign(BoardGrid grid);
    BoardGrid Snapshot() const;
    void Clear();

    unsigned Rows() const;
    unsigned Columns() const;
    int Premium(unsigned row, unsigned column) const;
    int Cell(unsigned row, unsigned column) const;
    void SetCell(unsigned row, unsigned column, int value);
    // Lays a tile of the current turn: the letter's code (the joker code for "*"), plus 34 for a
    // joker, plus 68, giving Fresh or FreshJoker. Ignored outside, and for a character
    // that is not a tile of this letter set.
    void SetLetter(unsigned row, unsigned column, char16_t letter, bool joker,
                   const LetterSet& letters);

    bool IsJoker(unsigned row, unsigned column) const;
    bool IsSettled(unsigned row, unsigned column) const;
    bool IsFresh(unsigned row, unsigned column) const;
    bool IsSwapped(unsigned row, unsigned column) const;

private:
    mutable std::mutex mutex_;
    BoardGrid grid_;
};

}  // namespace Tessarix
