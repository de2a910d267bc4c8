#pragma once
// Position files of tessarix-analyze: UTF-8 text, one line per board row, one token per square
// separated by blanks:
//
//   . . . . .
//   . C A T .      C, A, T settled tiles
//   . . x . .      x a settled joker showing X
//   . . E+ a+ .    with --check: E laid this turn, a+ a joker laid this turn showing A
//   . . . Q! .     with --check: Q laid on a board joker showing Q (the joker goes back)
//
// The rows and columns must match the board table; a hole of the table takes ".".

#include <stdexcept>
#include <string>

#include "core/BoardGrid.h"
#include "core/LetterSet.h"

namespace Analyze {

class PositionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills the cells of `board` (its premiums come from the table). Fresh and swapped squares are
// refused unless `freshAllowed`. Throws PositionError naming the line and the token.
void ReadPosition(const std::string& utf8Text, bool freshAllowed,
                  const Tessarix::LetterSet& letters, Tessarix::BoardGrid& board);

// Letters of a rack ("*" for a joker) as tile codes. Throws PositionError.
std::vector<int> ReadRack(const std::string& utf8Letters, const Tessarix::LetterSet& letters);

}  // namespace Analyze
