#pragma once
// The letters of a game language: alphabet, letter values and the tile counts of the three bag
// sizes. Codes: a letter's index in the alphabet; the joker's code is the alphabet length.
//
//   English  "ABC...Z"            codes 0..25, joker 26
//   Russian  "АБВ...Я" (cp1251)   codes 0..31, joker 32  (no Ё)

#include <string>
#include <vector>

namespace Tessarix {

class LetterSet {
public:
    static const LetterSet& English();
    static const LetterSet& Russian();

    // Bag sizes: 0 "not many", 1 "many", 2 "plenty".
    static constexpr int kPoolSizes = 3;

    const std::string& Alphabet() const { return alphabet_; }
    int Length() const { return static_cast<int>(alphabet_.size()); }
    int JokerCode() const { return Length(); }
    // Number of tile kinds: the letters and the joker.
    int TileKinds() const { return Length() + 1; }

    // Tiles of each tile code, joker last, for a bag size 0..2.
    const std::vector<int>& TileCounts(int pool) const { return counts_[pool]; }

    // "*" for the joker code, " " for anything beyond it, else the alphabet's letter.
    char ShownLetter(int code) const;
    // "*" gives the joker code; a character outside the alphabet gives -1.
    int LetterCode(char letter) const;
    // Value of a letter; 0 for a character outside the alphabet (so "*" is worth 0).
    int LetterValue(char letter) const;
    // Value of a cell value or tile code >= 0: the value of the letter it shows.
    int SquareValue(int value) const;

private:
    LetterSet(std::string alphabet, std::vector<int> values, std::vector<int> pool0,
              std::vector<int> pool1, std::vector<int> pool2);

    std::string alphabet_;
    std::vector<int> values_;
    std::vector<int> counts_[kPoolSizes];
    int codeOf_[256];
};

}  // namespace Tessarix
