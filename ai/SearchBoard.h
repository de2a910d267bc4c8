#pragma once
// The board as one computer turn reads it: a snapshot in one flat array, with what the search
// asks of every square worked out once (the letter it shows, its value, its premiums, and the
// cross-word run that a tile laid there would join).

#include <cstdint>
#include <vector>

#include "ai/SearchTypes.h"
#include "core/BoardGrid.h"
#include "core/LetterSet.h"

namespace Tessarix {

class SearchBoard {
public:
    // The occupied squares that a tile laid on an empty square would join across the main
    // direction: `before` of them up (or left), `after` down (or right), worth `sum`.
    struct CrossRun {
        std::uint8_t before = 0;
        std::uint8_t after = 0;
        std::int16_t sum = 0;
    };
    struct Square {
        std::int16_t letter = -1;     // the letter code shown, -1 when empty
        std::int16_t value = 0;       // the value of the letter shown
        std::int8_t premium = 0;      // the premium kind
        std::int8_t letterTimes = 1;  // what a new tile's value counts on it
        std::int8_t wordTimes = 1;    // what a word with a new tile on it counts
        char shown = '-';             // the character shown: a letter, "*" or a blank
        CrossRun cross[2];            // for an across main word, then for a down one
    };

    SearchBoard(const BoardGrid& grid, const LetterSet& letters);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Inside(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    int Index(int row, int column) const { return row * columns_ + column; }
    // The step from a square to the next one along a direction.
    int Step(Direction direction) const { return direction == Direction::Across ? 1 : columns_; }
    const Square& At(int index) const { return squares_[index]; }

    bool Occupied(int index) const { return squares_[index].letter >= 0; }
    // The letter code the square shows (a code of the alphabet's length or more shows no
    // letter), or -1 when empty.
    int Letter(int index) const { return squares_[index].letter; }
    char Shown(int index) const { return squares_[index].shown; }
    int Value(int index) const { return squares_[index].value; }
    int Premium(int index) const { return squares_[index].premium; }
    // The main word runs along `direction`; the cross word runs across it.
    const CrossRun& Cross(Direction direction, int index) const {
        return squares_[index].cross[direction == Direction::Across ? 0 : 1];
    }

    bool Bare() const { return occupied_ == 0; }
    // Bit c: some square shows letter code c (codes below 32).
    std::uint32_t LettersShown() const { return lettersShown_; }

private:
    int rows_ = 0;
    int columns_ = 0;
    int occupied_ = 0;
    std::uint32_t lettersShown_ = 0;
    std::vector<Square> squares_;
};

}  // namespace Tessarix
