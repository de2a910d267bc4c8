#pragma once
// End games for the end game search's test and benchmark: the computer plays itself from the
// empty board with a seeded bag, always its highest-scoring one-line placement (the whole rack
// exchanged when it has none), until a turn begins with the bag empty. The same seed gives the same
// end game.

#include <cstdint>
#include <optional>

#include "ai/LetterCounts.h"
#include "ai/WordIndex.h"
#include "core/BoardGrid.h"

namespace Tessarix::Testing {

struct EndGame {
    BoardGrid board;
    LetterCounts toMove;  // the rack of the player whose turn it is
    LetterCounts other;
};

// None when the game ended, or stalled, before the bag emptied.
std::optional<EndGame> PlayToEndGame(const BoardGrid& emptyBoard, const WordIndex& index,
                                     std::uint32_t seed, int handSize = 7, int pool = 1);

}  // namespace Tessarix::Testing
