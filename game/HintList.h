#pragma once
// The hint: the best moves for the rack of the player on turn, as the expert level ranks them by
// equity (the points plus what the tiles kept are worth), from the position at the start of the
// turn. Each row carries the tiles in the order the game lays them, so the screen can lay the
// chosen one through the same rules as a tap or a drag.
//
// Exchanges the expert ranks among the best are listed too: when the rack is poor, an exchange
// is the best advice there is, and hiding it would make the list mislead. A pass is never listed.
//
// The position is a copy made on the user-interface thread while the game waits for the move:
// the search owns everything it reads and can run on a thread of its own while the game goes on.

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/BoardGrid.h"
#include "core/Cell.h"

namespace Tessarix {

class Dictionary;
class LetterSet;
class OffensiveWords;

struct HintPosition {
    bool valid = false;     // false: no human turn waits for its move
    int seat = 1;           // 1 or 2
    std::size_t turn = 0;   // the number of turns played before this one
    BoardGrid board;        // the settled tiles only
    std::vector<int> rack;  // tile codes by slot, -1 for an empty slot
    bool firstMove = false;
    int handSize = 7;
    int pool = 1;                        // the game's bag size
    const LetterSet* letters = nullptr;  // the game's letters, which live as long as the program
    // A copy of the game's dictionary, the player's own words included.
    std::shared_ptr<const Dictionary> dictionary;
    // The words never offered (the game's setting); none when null.
    std::shared_ptr<const OffensiveWords> avoided;
};

struct HintRow {
    bool exchange = false;
    std::string word;  // the main word as shown (8-bit); an exchange: the tiles given
    std::vector<std::string> others;  // the other words the move forms
    int row = 0;                      // the main word's first square
    int column = 0;
    bool down = false;
    int score = 0;
    double equity = 0;
    std::string kept;  // the tiles kept, "*" for a joker
    // A move: the tiles in the order the game lays them (a taken-back joker's letter just before
    // the joker it frees). An exchange: the tiles given, one per entry, as codes in cellValue.
    std::vector<TilePlacement> tiles;
};

// Up to `count` rows, best first, with at most three placements of one word unless nothing else
// is left; empty when stopped or when nothing but a pass is possible.
// Reads the word index cached beside the dictionary, and the leave values beside it.
std::vector<HintRow> RankHints(const HintPosition& position, int count,
                               const std::atomic<bool>* stop = nullptr);

// The board as it was when the turn began: tiles laid this turn are gone, and a joker taken back
// this turn is a settled joker again.
BoardGrid SettledBoard(const BoardGrid& board);

}  // namespace Tessarix
