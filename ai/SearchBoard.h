#pragma once
// The board as one computer turn reads it: a snapshot in flat arrays, with what the search asks
// of every square worked out once (the letter it shows, its value, and the cross-word run that
// a tile laid there would join).

#include <cstdint>
#include <vector>

#include "ai/SearchTypes.h"
#include "game/BoardGrid.h"
#include "game/LetterSet.h"

namespace Tessarix {

class SearchBoard {
public:
    SearchBoard(const BoardGrid& grid, const LetterSet& letters);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Inside(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    int Square(int row, int column) const { return row * columns_ + column; }
    // The step from a square to the next one along a direction.
    int Step(Direction direction) const { return direction == Direction::Across ? 1 : columns_; }

    bool Occupied(int square) const { return letter_[square] >= 0; }
    bool Bare() const { return occupied_ == 0; }
    // Bit c: some square shows letter code c (codes below 32).
    std::uint32_t LettersShown() const { return lettersShown_; }
    // The letter code the square shows (a code of the alphabet's length or more shows no
    // letter), or -1 when empty.
    int Letter(int square) const { return letter_[square]; }
    // The character the square shows: its letter, "*" or a blank.
    char Shown(int square) const { return shown_[square]; }
    int Value(int square) const { return value_[square]; }
    int Premium(int square) const { return premium_[square]; }

    // The occupied squares that a tile laid on an empty square would join across the main
    // direction: `before` of them up (or left), `after` down (or right), worth `sum`.
    struct CrossRun {
        std::uint8_t before = 0;
        std::uint8_t after = 0;
        std::int16_t sum = 0;
    };
    // The main word runs along `direction`; the cross word runs across it.
    const CrossRun& Cross(Direction direction, int square) const {
        return cross_[direction == Direction::Across ? 0 : 1][square];
    }

private:
    int rows_ = 0;
    int columns_ = 0;
    int occupied_ = 0;
    std::uint32_t lettersShown_ = 0;
    std::vector<int> letter_;
    std::vector<char> shown_;
    std::vector<int> value_;
    std::vector<int> premium_;
    std::vector<CrossRun> cross_[2];
};

}  // namespace Tessarix
