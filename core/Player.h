#pragma once
// A seat of the game: its rack, score and name, and the two results of its last turn (the tiles
// laid and the tiles given back). The controller talks only to this interface; HumanPlayer (game/)
// and ComputerPlayer (ai/) decide the move, so it sits below both.

#include <string>
#include <vector>

#include "core/Board.h"
#include "core/Cell.h"
#include "core/LetterSet.h"

namespace Tessarix {

class Dictionary;

class Player {
public:
    // The rack gets handSize empty slots (-1).
    Player(std::string name, Board& board, Dictionary& dictionary, const LetterSet& letters,
           int handSize);
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Produces one move. On return without a stop: LastMove holds this turn's placements (or is
    // empty), ExchangeList the codes given back (or is empty), every tile laid or given back has
    // left the rack, and the score includes the move. The board's cells are not committed.
    virtual void TakeTurn(bool firstMove) = 0;

    int Score() const { return score_; }
    std::vector<TilePlacement>& LastMove() { return move_; }
    std::vector<int>& ExchangeList() { return exchange_; }
    int EmptySlotCount() const;
    std::vector<int>& Rack() { return rack_; }
    // Keeps the tiles already held (highest code first), then the new ones in the order given,
    // as far as the rack has room. Returns the number of tiles given.
    int AddTiles(const std::vector<int>& tiles);
    std::string Name() const { return name_; }
    // A resumed game: the rack, slot by slot, and the score the seat had reached.
    void Restore(std::vector<int> rack, int score) {
        rack_ = std::move(rack);
        score_ = score;
    }

protected:
    // Sets the first rack slot holding the code to -1; a code not in the rack changes nothing.
    void TakeFromRack(int code);

    std::vector<int> rack_;
    int score_ = 0;
    std::string name_;
    Board& board_;
    Dictionary& dictionary_;
    const LetterSet& letters_;
    std::vector<int> exchange_;
    std::vector<TilePlacement> move_;
};

}  // namespace Tessarix
