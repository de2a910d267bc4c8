#pragma once
// One game as a value: the board, both racks slot by slot, the bag with its generator, the
// scores, whose turn it is, the turns in a row without a tile laid, and the record. It waits for
// nothing and shows nothing; whoever holds it (the window, a peer, a command-line tool, a test)
// hands it each seat's move and learns what happened. Standard C++ only.
//
//   Match match(settings, seed, table, dictionary, texts);   deals from the seeded bag
//   TurnOutcome out = match.Play(1, ParseMove("move 7,7=T 7,8=O", letters));
//   ...                                                       out.turn: score, words, drawn
//   Match again = Match::Rebuild(match.Record(), table, dictionary, texts, 3);  after turn 3
//
// Play checks a move (the squares, the tiles the rack holds, then the rules) before it changes
// anything: a refused move leaves the match as it was. Refusals:
//   ECheck / ECheckWord  a rule of the game (MoveChecker's message in the texts' language; the
//                        word alone for a word missing from the dictionary);
//   ERecord              what no player at the board could do: not the seat's turn, the game
//                        over, a tile the rack does not hold, a square off the board or taken, a
//                        score other than the rules give ("turn N: ..." names it).
// A computer seat's move that takes back a board joker keeps the score the seat reckons (the
// search leaves the words through that square out of it), as its records always did; every
// other move scores what the rules give. So a seat played from outside (a peer) must be a human
// seat: only the computer of this program is trusted with its own reckoning.
//
// The bag is the record's: filled in code order, shuffled by an MT19937 seeded with the seed, and
// shuffled again whenever an exchange gives tiles back, so the seed and the turns give every draw.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/BoardGrid.h"
#include "game/GameRecord.h"
#include "game/TurnMove.h"

namespace Tessarix {

class Dictionary;
class TextTable;
class TileBag;

// The whole position; the holder's view (a seat's own is SeatView).
struct ReplayPosition {
    BoardGrid board;
    std::vector<int> racks[2];  // slot by slot, -1 an empty slot
    int scores[2] = {0, 0};
    int turn = 0;     // turns played
    int current = 1;  // the seat to play next
    bool firstMove = true;
    int passCount = 0;  // turns in a row without a tile laid
    bool over = false;
};
using MatchPosition = ReplayPosition;

// What one seat may know: the board, its own rack, the scores, the bag's count and the tiles it
// has not seen (the bag and the other rack, counted by tile code).
struct SeatView {
    int seat = 1;
    BoardGrid board;
    std::vector<int> rack;
    int scores[2] = {0, 0};
    int turn = 0;
    int current = 1;
    bool firstMove = true;
    int passCount = 0;
    bool over = false;
    int bagCount = 0;
    std::vector<int> unseen;
};

// What a turn did: the record's line of it (the rack before, the tiles, the words with their
// points, the score, both totals, the tiles drawn) and whether the game ended with it.
struct TurnOutcome {
    RecordTurn turn;
    bool over = false;
};

class Match {
public:
    // The turns in a row without a tile laid that end a game.
    static constexpr int kPassesToEnd = 6;

    // A new game: the bag filled from `settings` and shuffled from `seed`, both racks dealt.
    // `table` is the board of the game's table file, all empty. The dictionary (with the
    // player's own words) and the texts stay the holder's and must outlive the match.
    Match(const RecordSettings& settings, std::uint32_t seed, BoardGrid table,
          const Dictionary& dictionary, const TextTable& texts);
    // The record replayed to `turn` turns (all when negative or beyond it), every turn checked
    // as Play checks it and against what the record says of it (RecordReplay). Throws ERecord
    // naming the first turn that differs. The record's notes (hints, rack orders, take-backs)
    // are kept; the turns after `turn` are not.
    static Match Rebuild(const GameRecord& record, BoardGrid table, const Dictionary& dictionary,
                         const TextTable& texts, int turn = -1);

    // A copy goes on exactly as the original would (the bag's generator included): a search on
    // a worker thread works on one.
    Match(const Match& other);
    Match& operator=(const Match& other);
    Match(Match&&) noexcept;
    Match& operator=(Match&&) noexcept;
    ~Match();

    // The seat to play's move, exchange or pass; see the refusals above.
    TurnOutcome Play(int seat, const TurnMove& move);

    // Takes the last `undone` turns back for `seat`'s player (all when more), notes it in the
    // record and rebuilds the position. Throws ERecord only when the files changed under it.
    void TakeBack(int seat, int undone);

    const ReplayPosition& Position() const { return position_; }
    SeatView View(int seat) const;
    const GameRecord& Record() const { return record_; }
    const TileBag& Bag() const { return *bag_; }
    const LetterSet& Letters() const { return *letters_; }
    int Current() const { return position_.current; }
    bool Over() const { return position_.over; }

    // Notes kept in the record for its holder: a hint shown to `seat`'s player, and the rack in
    // the order that player left it on the screen.
    void NoteHint(int seat);
    void NoteRackOrder(int seat, std::vector<int> order);

private:
    friend class RecordReplay;

    [[noreturn]] void Fail(const std::string& what) const;
    void CheckMove(const TurnMove& move) const;
    int JudgeMove(const TurnMove& move) const;
    void TakeTiles(int seat, const TurnMove& move, std::vector<int>& rack) const;
    std::vector<int> Refill(std::vector<int>& rack);

    GameRecord record_;
    BoardGrid table_;
    const Dictionary* dictionary_;
    const TextTable* texts_;
    const LetterSet* letters_;
    std::unique_ptr<TileBag> bag_;
    ReplayPosition position_;
    // A human's move that takes back a board joker and lays a joker takes the rack's joker
    // first, the joker taken back then being lost: how the program played before, for the
    // replay of its records only (RecordReplay).
    bool ownJokersFirst_ = false;
};

}  // namespace Tessarix
