#pragma once
// The choice by difficulty: whether a scored candidate replaces the move kept so far. Called in
// candidate order, and the outcome depends on that order.
//   level 1 (and below): the longer word wins; the score plays no part.
//   level 2 and above:   a higher score or a longer word wins, so a longer word with a lower
//                        score takes the place of a shorter one, and a later higher score
//                        takes it back.

#include <string_view>

#include "ai/SearchTypes.h"

namespace Tessarix {

// score is above 0.
void ConsiderCandidate(BestMove& best, int level, int row, int column, int score,
                       Direction direction, std::string_view word);

}  // namespace Tessarix
