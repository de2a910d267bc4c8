#pragma once
// The computer's seat: its turn searches the dictionary for the best placement by the level of
// the settings, lays it, or exchanges tiles at random when nothing fits.

#include <chrono>
#include <string>

#include "game/Clock.h"
#include "game/CursorControl.h"
#include "game/Player.h"
#include "game/TurnSignals.h"

namespace Tessarix {

// The options of one computer seat, fixed when the game starts.
struct ComputerOptions {
    int difficult = 2;                     // 1 easy, 2 normal, 3 hard
    std::chrono::milliseconds pause{100};  // after every move, exchange or pass
    SecondsClock clock = SystemSeconds;    // seeds the exchange draw
    CursorControl* cursor = nullptr;       // busy cursor during the turn, when set
};

class ComputerPlayer : public Player {
public:
    ComputerPlayer(std::string name, Board& board, Dictionary& dictionary,
                   const LetterSet& letters, int handSize, TurnSignals& signals,
                   ComputerOptions options);
    ~ComputerPlayer() override;

    void TakeTurn(bool firstMove) override;
};

}  // namespace Tessarix
