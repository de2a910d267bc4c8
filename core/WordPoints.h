#pragma once
// The points of one word of a move, as the game scores every move: the word's tiles in order,
// each either already on the board (its letter's value, whatever its square) or laid in this move
// (its value times the square's letter factor, and the word times the square's word factor). A
// joker counts the value of the letter it shows. A word without a tile of this move scores
// nothing. The move checker and the computer's move generator both count with this.

#include "core/PremiumFactors.h"

namespace Tessarix {

class WordPoints {
public:
    constexpr void AddBoardTile(int value) { sum_ += value; }
    constexpr void AddNewTile(int value, int premium) {
        sum_ += value * LetterFactor(premium);
        factor_ *= WordFactor(premium);
        fresh_ = true;
    }
    // What AddNewTile adds to the letter sum and the word factor, for a caller that keeps the
    // sums of a partial word itself.
    static constexpr int NewTileValue(int value, int premium) {
        return value * LetterFactor(premium);
    }
    constexpr int Points() const { return fresh_ ? sum_ * factor_ : 0; }

private:
    int sum_ = 0;
    int factor_ = 1;
    bool fresh_ = false;
};

}  // namespace Tessarix
