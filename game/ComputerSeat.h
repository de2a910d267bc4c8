#pragma once
// The computer's seat of a Match: it works out its move from a copy of the position and hands it
// back as a TurnMove, with the score it reckons; the match then plays it. Nothing here touches
// the holder's board or waits for anyone, so a move may be worked out on a worker thread while
// the holder goes on; Stop (any thread) ends a search at once, without a move.
//
// The seat is made once per game (its word index and leave values are read then, as for the
// computer of the game thread) and asked for each of its moves.

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/Board.h"
#include "core/Clock.h"
#include "core/Player.h"
#include "core/TurnSignals.h"
#include "game/Match.h"
#include "game/TurnMove.h"
#include "settings/SettingKinds.h"

namespace Tessarix {

class Dictionary;
class OffensiveWords;
class ScreenLink;
class TextTable;

struct ComputerSeatOptions {
    int level = 2;  // 1 easy .. 4 expert, or a measuring level (ComputerPlayer.h)
    std::chrono::milliseconds pause{0};  // after the move is found
    SecondsClock exchangeClock = SystemSeconds;
    // The words the computer never plays; none when null.
    std::shared_ptr<const OffensiveWords> avoided;
};

class ComputerSeat {
public:
    // `screen` shows the wait cursor during a search and hears of leave values that cannot be
    // read; the dictionary, the texts and the screen must outlive the seat. The game's rack and
    // bag sizes are the settings'.
    ComputerSeat(std::string name, Dictionary& dictionary, const RecordSettings& settings,
                 const TextTable& texts, ScreenLink& screen, ComputerSeatOptions options);
    ~ComputerSeat();
    ComputerSeat(const ComputerSeat&) = delete;
    ComputerSeat& operator=(const ComputerSeat&) = delete;

    // The move of `seat` in `position`; none when stopped meanwhile.
    std::optional<TurnMove> Move(const ReplayPosition& position, int seat);
    // Any thread: the search in progress, or the next one, ends without a move.
    void Stop() { signals_.stopRequested = true; }
    bool Stopped() const { return signals_.stopRequested; }

private:
    Board board_;
    TurnSignals signals_;
    std::unique_ptr<Player> player_;
};

}  // namespace Tessarix
