#pragma once
// Positions for the computer player's tests and benchmark: the computer plays itself from the
// empty board with a seeded bag, so the same seed and dictionary give the same position.

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "ai/SearchTypes.h"
#include "core/BoardGrid.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace Tessarix::Testing {

// Shuffled tiles of one bag size, drawn from the end.
class SeededBag {
public:
    SeededBag(const LetterSet& letters, int pool, std::uint32_t seed);
    int Draw();                           // -1 when empty
    void Refill(std::vector<int>& rack);  // fills the empty slots (-1) it can
    void Return(const std::vector<int>& tiles);
    bool Empty() const { return tiles_.empty(); }
    std::mt19937& Random() { return random_; }

private:
    std::mt19937 random_;
    std::vector<int> tiles_;
};

// Lays a word for a position: each empty square takes the rack's own tile of the letter while
// there is one, else a joker (a settled joker showing the letter). Used tiles leave the rack.
// Returns false, changing nothing, when the rack cannot lay it.
bool LayWord(BoardGrid& board, std::vector<int>& rack, const LetterSet& letters,
             std::string_view word, int row, int column, Direction direction);

struct Position {
    BoardGrid board;
    std::vector<int> rack;  // the next player's rack
    bool firstMove = true;
    int words = 0;  // words on the board
};

enum class Choice {
    Best,    // the move the computer would play
    Random,  // any candidate that scores, drawn at random
};

// Plays until the board holds at least `words` words (0: only deals the first rack), or until
// no one can lay anything.
Position SelfPlay(const BoardGrid& emptyBoard, const Dictionary& dictionary,
                  const LetterSet& letters, int words, std::uint32_t seed, Choice choice,
                  int handSize = 7, int pool = 1);

}  // namespace Tessarix::Testing
