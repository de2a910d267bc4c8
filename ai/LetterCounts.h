#pragma once
// The rack counted by tile code: entry c is the number of rack slots holding code c, and the
// last entry (at the joker code) counts the jokers.

#include <string_view>
#include <vector>

#include "game/base/LetterSet.h"

namespace Tessarix {

using LetterCounts = std::vector<int>;

// Empty slots (-1) are not counted.
LetterCounts CountLetters(const std::vector<int>& rack, const LetterSet& letters);

// Whether the rack can lay the letters, jokers standing in for any shortfall. "*" asks for a
// joker; a character that is no tile of the letter set can never be laid.
bool RackCovers(const LetterCounts& counts, std::string_view letters, const LetterSet& set);

}  // namespace Tessarix
