#pragma once
// What the computer's move search hands around: the direction of a word, a candidate placement
// inside one segment of a line, and the move kept so far.

#include <string>
#include <string_view>

namespace Tessarix {

enum class Direction : int { Down = 1, Across = 2 };

// A word that fits a segment, its first letter `offset` squares after the segment's first square.
// The word is a view into the dictionary, which does not change during a search.
struct Candidate {
    unsigned offset = 0;
    std::string_view word;
};

// The move the search keeps; row and column are those of the word's first letter. Score 0 means
// that no acceptable move was found.
struct BestMove {
    int row = 0;
    int column = 0;
    int score = 0;
    Direction direction = Direction::Down;
    std::string word;
};

}  // namespace Tessarix
