#pragma once
// Watches whole computer games from inside the screen calls, on the game thread: after every
// move is written into the board (RedrawBoard) and after every turn (SetCaptions). One audit
// follows game after game: the set-up of a new game (an empty board, a full bag, empty racks)
// starts a new record.
//
// After a move: exactly its squares changed; laid again as fresh tiles on the board before it,
// it passes the move checker (start, joker, connectivity and word rules) and, unless it takes a
// joker back, scores what the checker gives it.
// After a turn: tiles are conserved (bag + racks + board = the bag size's tiles, kind by kind),
// the scores are the sums of the moves and the captions show them, the board is sound
// (BoardAudit.h), no rack holds more than the hand, and no turn comes after the game's end.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/BoardGrid.h"
#include "dictionary/Dictionary.h"
#include "game/Game.h"
#include "settings/TextTable.h"
#include "support/FakeScreenLink.h"

namespace Tessarix::Soak {

struct GameRecord {
    std::string language;
    std::string table;
    int level = 0;
    int pool = 0;
    int hand = 0;
    int turns = 0;
    int moves = 0;
    int passes = 0;
    int exchanges = 0;
    int jokerRegains = 0;
    int scores[3] = {0, 0, 0};
    bool over = false;  // an end condition held after the last turn
    bool endedByPasses = false;
    int bagLeft = 0;    // after the last turn
    int rackTiles = 0;  // both racks, after the last turn
    std::vector<std::string> faults;
};

class GameAudit {
public:
    // dictionaries: the shipped word lists by language, loaded apart from the game's own.
    GameAudit(Game& game, Settings& settings, TestSupport::FakeScreenLink& link,
              const std::map<std::string, Dictionary>& dictionaries);

    void AfterMove();
    void AfterTurn();

    // Every game seen so far, the current one last.
    std::vector<GameRecord> Records() const;
    std::size_t Games() const;
    // A fault found outside the hooks (by the driver), added to the current game.
    void AddFault(const std::string& fault);

private:
    bool IsSetUp(const BoardGrid& now) const;
    void Fault(const std::string& what);
    GameRecord& Current() { return records_.back(); }

    Game& game_;
    Settings& settings_;
    TestSupport::FakeScreenLink& link_;
    const std::map<std::string, Dictionary>& dictionaries_;
    TextTable texts_{"english"};

    mutable std::mutex mutex_;
    std::vector<GameRecord> records_;
    BoardGrid before_;
    bool firstMove_ = true;
    int sums_[3] = {0, 0, 0};
    int passRun_ = 0;
};

}  // namespace Tessarix::Soak
