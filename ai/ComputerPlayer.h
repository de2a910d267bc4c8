#pragma once
// The computer's seat: its turn searches the dictionary for the best placement by the level of
// the settings, lays it, or exchanges tiles at random when nothing fits. The expert level
// (ExpertSearch) chooses among every placement, exchange and pass by equity instead, and takes
// back board jokers itself.
//
// A turn, on the game thread: signal MoveReady, show the busy cursor, count the rack, take the
// board's jokers whose letters the rack holds (not on the empty board), search, then either lay
// the move (each taken-back joker's letter just before the joker it frees) or give tiles back,
// undo the unused joker swaps, pause, and restore the cursor. A stop request ends the turn with
// nothing laid, nothing given back and the rack as it was.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/JokerSwaps.h"
#include "ai/LetterCounts.h"
#include "ai/SearchTypes.h"
#include "core/Clock.h"
#include "core/CursorControl.h"
#include "core/Player.h"
#include "core/TurnSignals.h"

namespace Tessarix {

class LeaveValues;
class OffensiveWords;
class WordIndex;
struct ExpertOption;

// A level no settings sheet offers: always the highest-scoring placement, nothing else valued
// (a random exchange when none fits). For measuring the other levels against.
inline constexpr int kTopScoreLevel = 9;
// Nor this one: the expert with moves of one line only, as it played before it knew moves of two
// parts; a fixed opponent for measuring the expert against.
inline constexpr int kOneLineExpertLevel = 8;
// Nor this one: the expert with moves of two one-line parts but neither crossing moves nor the
// end game search, as it played before it knew them; a fixed opponent too.
inline constexpr int kTwoPartExpertLevel = 7;

// Empty when a chosen move (on the board as it is, from the rack the turn began with) may be
// played, else why not.
using MoveJudge = std::function<std::string(const std::vector<TilePlacement>& move,
                                            const std::vector<int>& rack, bool firstMove)>;

// The options of one computer seat, fixed when the game starts.
struct ComputerOptions {
    int difficult = 2;                          // 1 easy, 2 normal, 3 hard, 4 expert
    int pool = 1;                               // the game's bag size, for the expert
    std::shared_ptr<const LeaveValues> leaves;  // the expert's; none: leaves are worth 0
    std::shared_ptr<const WordIndex> index;     // built ahead of the first turn, when given
    // The words never played (OffensiveWords.h); none when null. An index made again after the
    // dictionary changed leaves them out too.
    std::shared_ptr<const OffensiveWords> avoided;
    std::chrono::milliseconds pause{100};  // after every move, exchange or pass
    SecondsClock clock = SystemSeconds;    // seeds the exchange draw
    CursorControl* cursor = nullptr;       // busy cursor during the turn, when set
    // Every move is judged before it is played, when set: a refused one is logged and the
    // highest-scoring move it accepts is played instead.
    MoveJudge judge;
};

class ComputerPlayer : public Player {
public:
    ComputerPlayer(std::string name, Board& board, Dictionary& dictionary, const LetterSet& letters,
                   int handSize, TurnSignals& signals, ComputerOptions options);
    ~ComputerPlayer() override;

    void TakeTurn(bool firstMove) override;

    // The move chosen in the last turn (score 0 when none was found).
    const BestMove& LastBestMove() const { return best_; }

private:
    // The index of the dictionary as it is now (a word added during the game changes it).
    const WordIndex& CurrentIndex();
    void ApplyBestMove(const BoardGrid& board);
    void TakeExpertTurn(bool firstMove);
    void TakeTopScoreTurn(bool firstMove);
    void ApplyExpertOption(const ExpertOption& option);
    // The judge's word on the move laid in this turn; a refusal undoes it and plays the best
    // accepted move instead.
    void KeepOnlyAcceptedMove(bool firstMove);

    TurnSignals& signals_;
    ComputerOptions options_;
    int handSize_;
    std::shared_ptr<const WordIndex> index_;
    // The state of the turn in progress.
    LetterCounts counts_;
    std::vector<int> rackBefore_;
    int scoreBefore_ = 0;
    JokerSwapList swaps_;
    BestMove best_;
};

}  // namespace Tessarix
