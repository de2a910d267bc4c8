#pragma once
// The oracle for the computer player: the whole computer turn written as plainly as possible,
// one step after the other, with a brute-force read of the dictionary for every letter group.
// It is slow on purpose and shares no code with the product's search, which the differential
// test and the benchmark compare against it. The product never links it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BoardGrid.h"
#include "core/Cell.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace Tessarix::Reference {

struct Candidate {
    unsigned offset = 0;
    std::string word;
    int row = 0;
    int column = 0;
    int score = 0;  // the estimate; 0 when the placement is rejected
};

// One segment handed to the candidate search, with every candidate in generation order.
struct Segment {
    int direction = 0;  // 1 down, 2 across
    int line = 0;
    int start = 0;
    std::string pattern;
    std::vector<Candidate> candidates;
};

struct BestMove {
    int row = 0;
    int column = 0;
    int score = 0;
    int direction = 1;
    std::string word;
};

struct Turn {
    std::vector<int> searchedRack;  // the rack as searched, joker swaps applied
    std::vector<std::pair<int, int>> swaps;
    std::vector<std::string> boardWords;
    std::vector<Segment> segments;
    std::vector<std::string> firstMoveWords;  // the first-move candidate list
    BestMove best;
    // The turn's outcome when a move was found (an exchange is random and left out).
    std::vector<TilePlacement> move;
    std::vector<int> rackAfter;
};

// Whether a rack counted by tile code (the last entry counts the jokers) can lay the letters,
// jokers standing in for any shortfall. "*" asks for a joker; a character that is no tile of
// the letter set can never be laid.
bool RackCovers(const std::vector<int>& counts, std::string_view letters, const LetterSet& set);

Turn ReferenceTurn(const BoardGrid& board, const Dictionary& dictionary, const LetterSet& letters,
                   std::vector<int> rack, int level, bool firstMove);

}  // namespace Tessarix::Reference
