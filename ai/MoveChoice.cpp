/*
 * Updates the running best move in place when a candidate beats it; a candidate that only ties
 * leaves the earlier one standing.
 */
#include "ai/MoveChoice.h"

namespace Tessarix {

void ConsiderCandidate(BestMove& best, int level, int row, int column, int score,
                       Direction direction, std::string_view word) {
    const bool longer = word.size() > best.word.size();
    const bool replace = level <= 1 ? longer : score > best.score || longer;
    if (!replace) return;
    best.row = row;
    best.column = column;
    best.score = score;
    best.direction = direction;
    best.word.assign(word);
}

}  // namespace Tessarix
