#pragma once
// The computer's estimate of a placement: the main word plus every cross word that a new tile
// forms, premium squares counting for new tiles only, jokers at the value of the letter they
// show. A placement whose cross word is already on the board, missing from the dictionary, or
// repeated within the move (the main word included) is rejected with 0, as is one the computer
// avoids (OffensiveWords.h). The estimate is also
// what the computer scores when it plays the move.
//
// Whether a letter on a square makes an acceptable cross word depends only on the square, the
// direction and the letter, so each answer is looked up once per turn and kept.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ai/BoardWords.h"
#include "ai/OffensiveWords.h"
#include "ai/SearchBoard.h"
#include "ai/SearchTypes.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace Tessarix {

class MoveScorer {
public:
    // avoided: the words no cross word may be; none when null.
    MoveScorer(const SearchBoard& board, const Dictionary& dictionary,
               const BoardWordList& boardWords, const LetterSet& letters,
               const OffensiveWords* avoided = nullptr);

    // Row and column are those of the word's first letter.
    int ScoreMove(std::string_view word, int row, int column, Direction direction);

private:
    struct CrossWord {
        int square;
        char letter;
        int length;
    };
    bool Accepted(int d, int square, char letter);
    bool InDictionary(std::string_view word) const {
        return dictionary_.Contains(word) && (avoided_ == nullptr || !avoided_->Contains(word));
    }
    bool LookUp(int d, int square, char letter, std::uint32_t bit);
    // The i-th letter of the cross word through the square.
    char CrossLetter(int d, int square, char letter, int i) const;
    bool SameCross(int d, const CrossWord& a, const CrossWord& b) const;
    int ScoreOffBoard(std::string_view word, int row, int column, Direction direction);

    const SearchBoard& board_;
    const Dictionary& dictionary_;
    const BoardWordList& boardWords_;
    const LetterSet& letters_;
    const OffensiveWords* avoided_;
    int valueOf_[256];
    int codeOf_[256];
    // Per direction and square, one bit per letter code: asked already, and the answer.
    std::vector<std::uint32_t> known_[2];
    std::vector<std::uint32_t> accepted_[2];
    // The cross words of the placement being estimated; a word has at most that many.
    CrossWord crosses_[Dictionary::kLongestWord + 7];
};

}  // namespace Tessarix
