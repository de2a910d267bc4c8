#pragma once
// The rack counted by tile code: entry c is the number of rack slots holding code c, and the
// last entry (at the joker code) counts the jokers.

#include <vector>

#include "core/LetterSet.h"

namespace Tessarix {

using LetterCounts = std::vector<int>;

// Empty slots (-1) are not counted.
LetterCounts CountLetters(const std::vector<int>& rack, const LetterSet& letters);

}  // namespace Tessarix
