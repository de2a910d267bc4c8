#pragma once
// Board table files (*.tbl): the number of rows, the number of columns, then one digit per square,
// row by row, giving its premium kind. Any whitespace may separate the tokens, and the digits
// may also run together. A 3 x 4 board:
//
//   3
//   4
//   5114
//   1161
//   4115
//
// Kinds: 0 hole, 1 plain, 2 double letter, 3 triple letter, 4 double word, 5 triple word, 6 star.
// Anything after the last square is ignored.

#include <string>

#include "core/BoardGrid.h"

namespace Tessarix {

// Boards larger than this could not be shown on any screen.
constexpr int kMaxBoardSide = 32;

// Reads a table file; every cell of the result is empty. Throws EMapFile.
BoardGrid ReadBoardTable(const std::string& path);

}  // namespace Tessarix
