#pragma once
// What must hold of the board between two turns, checked from the board alone: every tile is
// settled and shows a letter of the alphabet, no tile sits on a hole, a star is covered once any
// tile lies, all tiles are joined edge to edge, and every word (a run of two or more tiles
// across or down, read as the move checker reads them: a joker shows its letter) is in the
// dictionary and appears once.

#include <string>
#include <vector>

#include "core/BoardGrid.h"
#include "core/LetterSet.h"

namespace Tessarix {

class Dictionary;

namespace Soak {

// The words of the board in reading order: rows outer, columns inner, Down before Across.
std::vector<std::string> BoardWords(const BoardGrid& grid, const LetterSet& letters);

// The faults found; empty when the board is sound.
std::vector<std::string> CheckBoard(const BoardGrid& grid, const LetterSet& letters,
                                    const Dictionary& dictionary);

}  // namespace Soak
}  // namespace Tessarix
