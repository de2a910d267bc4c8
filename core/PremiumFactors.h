#pragma once
// What a premium square does to a tile laid on it in the move being scored: the letter factor
// multiplies the tile's value, the word factor multiplies every word that holds the square. A
// tile already on the board counts plain, whatever its square.
//
//   DoubleLetter  letter x2      DoubleWord  word x2
//   TripleLetter  letter x3      TripleWord  word x3      any other kind: x1
//
// The grids keep premium kinds as numbers (-1 off the board); every number that names no
// premium counts plain.

#include "core/Cell.h"

namespace Tessarix {

constexpr int LetterFactor(PremiumKind kind) {
    switch (kind) {
        case PremiumKind::DoubleLetter:
            return 2;
        case PremiumKind::TripleLetter:
            return 3;
        default:
            return 1;
    }
}

constexpr int WordFactor(PremiumKind kind) {
    switch (kind) {
        case PremiumKind::DoubleWord:
            return 2;
        case PremiumKind::TripleWord:
            return 3;
        default:
            return 1;
    }
}

constexpr int LetterFactor(int premium) {
    return LetterFactor(static_cast<PremiumKind>(premium));
}
constexpr int WordFactor(int premium) {
    return WordFactor(static_cast<PremiumKind>(premium));
}

}  // namespace Tessarix
