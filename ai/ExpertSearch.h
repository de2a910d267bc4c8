#pragma once
// The expert level's choice. Every legal placement of the rack (PlacementGenerator), every move
// of two one-line parts (TwoPartMoves), and, while the bag holds tiles, every exchange, is valued
// by its equity: the points it scores plus what the tiles it keeps are worth (LeaveValues). A board
// joker whose letter the rack holds may be taken back by laying that letter on it, when the joker
// is laid again in the same move; such a move scores as the game scores it, the words through the
// joker's square counting that square as laid in this move.
//
// When the bag is empty the tiles kept are worth nothing and the game is near its end: the
// opponent's rack is then known (every tile neither on the board nor on this rack), so each of
// the highest-scoring moves is valued by its points less the best reply it leaves the opponent,
// and a move that lays the last tiles of the rack is preferred to one that does not. With
// `endGame` set, that static choice gives way to the end game search (EndGameSearch) when the
// search ends within its time; with one tile in the bag, the best moves are weighed by the end
// game each possible draw leaves.
//
// The bag is reckoned from what this seat can see: the tiles of the game's bag size less those
// on the board and on its rack are the bag and the opponent's rack, which is full while the bag
// holds anything.

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "ai/JokerSwaps.h"
#include "ai/LeaveValues.h"
#include "ai/LetterCounts.h"
#include "ai/PlacementGenerator.h"
#include "ai/WordIndex.h"
#include "core/BoardGrid.h"

namespace Tessarix {

struct ExpertOption {
    enum class Kind { Move, Exchange, Pass };
    Kind kind = Kind::Pass;
    Placement placement;  // a move
    Placement second;     // a move of two parts (TwoPartMoves): the other part; length 0: none
    JokerSwapList swaps;  // a move's board jokers taken back, in the word's order of their use
    LetterCounts given;   // an exchange: the tiles given back, by code
    int score = 0;
    double equity = 0;
};

struct ExpertSettings {
    int handSize = 7;
    int pool = 1;                         // the game's bag size, 0 to 2
    const LeaveValues* leaves = nullptr;  // none: every leave is worth 0
    const std::atomic<bool>* stop = nullptr;
    // Ranks the placements by their points alone, at any stage of the game, and offers no
    // exchange: the highest score first (a review's yardstick, not the expert's choice).
    bool byScore = false;
    // Moves of two one-line parts too (TwoPartMoves).
    bool twoParts = true;
    // Joined moves of two parts are sought from this many of the highest-scoring placements:
    // each costs a search of its lines, and a rack with jokers has tens of thousands of them.
    std::size_t joinedFirsts = 1500;
    // Crossing moves among them (TwoPartMoves).
    bool crossing = true;
    // The end game search with the bag empty or holding one tile, and its time for one turn;
    // past it the static choice stands.
    bool endGame = false;
    std::chrono::milliseconds endGameTime{3000};
};

// The tiles a move lays, in the order the game takes them: each taken-back joker's letter goes
// onto its board square just before the joker it frees (the last jokers of the word are the
// freed ones).
std::vector<TilePlacement> TilesOf(const ExpertOption& option, const BoardGrid& board,
                                   const LetterSet& letters);

class ExpertSearch {
public:
    ExpertSearch(const BoardGrid& board, std::shared_ptr<const WordIndex> index,
                 ExpertSettings settings);

    // The best `count` options, best first; never empty unless stopped (a pass is always
    // possible). rack: tiles by code, the joker count last.
    std::vector<ExpertOption> Rank(const LetterCounts& rack, bool firstMove, int count);

    // The moves of the rack with the bag empty, best score first, as the end game search weighs
    // them: the `count` highest-scoring moves that keep tiles and the `count` highest-scoring
    // ones that lay the whole rack. No pass; empty when stopped.
    std::vector<ExpertOption> EndGameMoves(const LetterCounts& rack, int count);

    // The tiles not in sight: the bag and the opponent's rack together.
    LetterCounts Unseen(const LetterCounts& rack) const;
    bool BagEmpty(const LetterCounts& rack) const;
    // The highest score any placement of the rack makes on the board (0: none).
    static int BestScore(const BoardGrid& board, const WordIndex& index, const LetterCounts& rack,
                         const std::atomic<bool>* stop);

private:
    // The `keep` best moves that keep tiles, and with the bag empty separately the `keep` best
    // that lay the whole rack, each list best first.
    void Gather(const LetterCounts& rack, bool firstMove, std::size_t keep, bool bagEmpty,
                std::vector<ExpertOption>& kept, std::vector<ExpertOption>& out);
    void AddExchanges(const LetterCounts& rack, int bag, std::vector<ExpertOption>& options) const;
    // The first `goingOut` options lay every tile of the rack.
    void EndGame(const LetterCounts& rack, std::size_t goingOut,
                 std::vector<ExpertOption>& options) const;
    // The end game search's choice first, when it ends in time.
    void SolveEndGame(const LetterCounts& rack, const LetterCounts& opponent,
                      std::vector<ExpertOption>& options) const;
    // One tile in the bag: the best moves by their points and the end game of each draw.
    void WeighLastDraw(const LetterCounts& rack, const LetterCounts& unseen,
                       std::vector<ExpertOption>& options) const;

    const BoardGrid& board_;
    std::shared_ptr<const WordIndex> index_;
    const LetterSet& letters_;
    ExpertSettings settings_;
};

}  // namespace Tessarix
