#pragma once
// Plays a game record through the rules, turn by turn, and keeps the position after each: the
// board, both racks slot by slot, the bag (with its generator, so that a resumed game draws on
// exactly as the recorded one would have), the scores and whose turn it is. Every turn is
// checked against what the record says of it: the rack it started with, the rules and points
// of a move, the totals and the tiles drawn. The first difference ends the replay with an
// ERecord naming the turn.

#include <memory>
#include <vector>

#include "core/BoardGrid.h"
#include "game/GameRecord.h"
#include "game/TileBag.h"

namespace Tessarix {

class Dictionary;

struct ReplayPosition {
    BoardGrid board;
    std::vector<int> racks[2];
    int scores[2] = {0, 0};
    int turn = 0;     // turns played
    int current = 1;  // the seat to play next
    bool firstMove = true;
    int passCount = 0;  // turns in a row without a tile laid
    bool over = false;
};

class RecordReplay {
public:
    // Fills, shuffles and deals the bag. `table` is the board of the record's table file, all
    // empty; the dictionary holds the player's own words as well. Throws ERecord.
    RecordReplay(const GameRecord& record, BoardGrid table, const Dictionary& dictionary);
    ~RecordReplay();

    // Plays the next recorded turn; throws ERecord naming it.
    void Step();
    // Plays on until `turn` turns are played (all of them when beyond the record).
    void PlayTo(int turn);
    bool AtEnd() const { return position_.turn == static_cast<int>(record_.turns.size()); }

    const ReplayPosition& Position() const { return position_; }
    const TileBag& Bag() const { return *bag_; }
    // The bag as it stands, for the game that goes on; the replay cannot step after this.
    std::unique_ptr<TileBag> TakeBag() { return std::move(bag_); }

private:
    [[noreturn]] void Fail(const std::string& what) const;
    void PlayMove(const RecordTurn& turn, std::vector<int>& rack);
    void TakeTiles(const RecordTurn& turn, std::vector<int>& rack) const;
    void Refill(const RecordTurn& turn, std::vector<int>& rack);

    const GameRecord& record_;
    const Dictionary& dictionary_;
    const LetterSet& letters_;
    std::unique_ptr<TileBag> bag_;
    ReplayPosition position_;
};

// The number of tiles of each code still unseen by `seat`: the bag and the other seat's rack.
std::vector<int> UnseenTiles(const ReplayPosition& position, const TileBag& bag, int seat,
                             const LetterSet& letters);

}  // namespace Tessarix
