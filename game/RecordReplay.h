#pragma once
// Plays a game record through the rules, turn by turn, in a Match, and keeps the position after
// each: the board, both racks slot by slot, the bag (with its generator, so that a resumed game
// draws on exactly as the recorded one would have), the scores and whose turn it is. Every turn
// is checked as the match checks a move, and against what the record says of it: the rack it
// started with, the words and points of a move, the totals and the tiles drawn. The first
// difference ends the replay with an ERecord naming the turn.

#include <memory>
#include <optional>
#include <vector>

#include "core/BoardGrid.h"
#include "game/GameRecord.h"
#include "game/Match.h"
#include "game/TileBag.h"

namespace Tessarix {

class Dictionary;
class TextTable;

class RecordReplay {
public:
    // Fills, shuffles and deals the bag. `table` is the board of the record's table file, all
    // empty; the dictionary holds the player's own words as well. Throws ERecord. The rules'
    // messages are English unless texts are given (they must outlive the match).
    RecordReplay(const GameRecord& record, BoardGrid table, const Dictionary& dictionary);
    RecordReplay(const GameRecord& record, BoardGrid table, const Dictionary& dictionary,
                 const TextTable& texts);
    ~RecordReplay();

    // Plays the next recorded turn; throws ERecord naming it.
    void Step();
    // Plays on until `turn` turns are played (all of them when beyond the record).
    void PlayTo(int turn);
    bool AtEnd() const { return Position().turn == static_cast<int>(record_.turns.size()); }

    const ReplayPosition& Position() const { return match_->Position(); }
    const TileBag& Bag() const { return match_->Bag(); }
    // The bag as it stands, for the game that goes on; the replay cannot step after this.
    std::unique_ptr<TileBag> TakeBag();
    // The match at the turn reached, its record holding the turns played and the record's notes
    // up to there; the replay cannot step after this.
    Match TakeMatch();

private:
    [[noreturn]] void Fail(const std::string& what) const;
    // A human's move that takes back a board joker and lays a joker from a rack that holds one:
    // the program lost a joker there before, so its records may replay either way.
    bool MayLoseAJoker(const RecordTurn& turn) const;

    const GameRecord& record_;
    std::optional<Match> match_;
    bool taken_ = false;
};

// The number of tiles of each code still unseen by `seat`: the bag and the other seat's rack.
std::vector<int> UnseenTiles(const ReplayPosition& position, const TileBag& bag, int seat,
                             const LetterSet& letters);

}  // namespace Tessarix
