#pragma once
// Whole games between two computer seats without a screen, for the leave-value tool and the
// strength benchmark: the seats are the game's own ComputerPlayer (levels 1 to 4) or `top`, which
// always lays the highest-scoring placement and values nothing else. The turn loop follows the
// game's: a move is written into the board, an exchange goes back into the bag before the
// draw, the rack is refilled while the bag holds tiles, and the game ends after six turns in a
// row without a tile laid or when the bag and both racks are empty.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ai/LeaveValues.h"
#include "ai/WordIndex.h"
#include "core/BoardGrid.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace Tessarix::SelfPlay {

struct Seat {
    int level = 4;  // 1 to 4; 0 for `top`
    std::shared_ptr<const LeaveValues> leaves;
};

struct GameSetup {
    const BoardGrid* emptyBoard = nullptr;
    Dictionary* dictionary = nullptr;
    const LetterSet* letters = nullptr;
    std::shared_ptr<const WordIndex> index;
    int pool = 1;
    int handSize = 7;
};

// After a turn of a seat while the bag still held tiles: what the seat kept on its rack (by
// code, joker last) and the points of the turn.
struct TurnRecord {
    int seat = 0;
    std::vector<int> kept;
    int points = 0;
    bool bagHadTiles = false;
};

struct GameResult {
    int score[2] = {0, 0};
    int turns = 0;
};

GameResult PlayGame(const GameSetup& setup, const Seat seats[2], std::uint32_t seed,
                    const std::function<void(const TurnRecord&)>& onTurn = {});

}  // namespace Tessarix::SelfPlay
