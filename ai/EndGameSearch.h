#pragma once
// The end of the game, searched: with the bag empty both racks are known, so the turns left
// are a game of perfect information. Negamax with alpha-beta and a transposition table,
// deepened one turn at a time; a depth whose every line reaches the end of the game is the
// exact answer, and each depth finished before the time runs out is the best answer so far.
//
// The game ends as the controller ends it: both racks empty, or six turns in a row without a
// tile laid. A player whose rack is empty passes while the other plays on, and nothing is
// counted for tiles left on a rack. At each turn the moves weighed are the highest-scoring
// ones of every shape the expert knows (ExpertSearch::EndGameMoves: one line, two parts, board
// jokers taken back), as many of those that lay the whole rack, and the pass. A line cut off by
// the depth counts the points scored so far.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ai/ExpertSearch.h"
#include "ai/LetterCounts.h"
#include "ai/WordIndex.h"
#include "core/BoardGrid.h"

namespace Tessarix {

struct EndGameSettings {
    int moves = 10;      // weighed at each turn: this many keeping tiles, as many going out
    int rootMoves = 30;  // ... and at the turn being chosen
    std::size_t joinedFirsts = 150;
    bool twoParts = true;
    bool crossing = true;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* stop = nullptr;
};

struct EndGameResult {
    bool done = false;   // at least one depth was searched to its end in time
    bool exact = false;  // ... and every line of it reached the end of the game
    int depth = 0;       // the turns of the deepest depth finished
    int spread = 0;      // the points the side to move gains on the other from now to the end
    ExpertOption best;   // the move chosen, or a pass
    long nodes = 0;
};

class EndGameSearch {
public:
    EndGameSearch(std::shared_ptr<const WordIndex> index, EndGameSettings settings);
    ~EndGameSearch();

    // toMove and other: the racks by code, the joker count last. passes: the turns in a row
    // without a tile laid so far. The table of positions is kept from one call to the next.
    EndGameResult Solve(const BoardGrid& board, const LetterCounts& toMove,
                        const LetterCounts& other, int passes = 0);

private:
    // One move as the search lays it: the cells it writes, in order, and the rack tiles it uses.
    struct Step {
        int score = 0;
        std::uint8_t count = 0;
        std::uint8_t used = 0;
        struct Tile {
            std::int8_t row;
            std::int8_t column;
            std::int16_t cell;
        } tiles[40];
        std::int8_t codes[32] = {};
    };
    struct Entry {
        int value = 0;
        std::int16_t depth = 0;
        std::int8_t bound = 0;  // 0 exact, 1 at least, -1 at most
        bool complete = false;  // every line reached the end of the game
        std::int16_t best = -1;
    };
    struct Undo {
        int square;
        int cell;
    };

    Step MakeStep(const ExpertOption& option) const;
    std::vector<Step> MovesOf(std::uint64_t key, const LetterCounts& rack, int count);
    void Lay(const Step& step, std::vector<Undo>& undo, LetterCounts& rack);
    void TakeBack(const Step& step, const std::vector<Undo>& undo, LetterCounts& rack);
    std::uint64_t Key(int passes) const;
    bool OutOfTime();
    int Node(int depth, int alpha, int beta, int passes, bool& complete);

    std::shared_ptr<const WordIndex> index_;
    EndGameSettings settings_;
    BoardGrid board_;
    int columns_ = 0;
    std::uint64_t boardHash_ = 0;
    LetterCounts racks_[2];  // the side to move's first
    bool aborted_ = false;
    long nodes_ = 0;
    std::unordered_map<std::uint64_t, Entry> table_;
    std::unordered_map<std::uint64_t, std::vector<Step>> moves_;
    std::size_t movesKept_ = 0;
};

}  // namespace Tessarix
