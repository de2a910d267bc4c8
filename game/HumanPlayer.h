#pragma once
// The seat of a human at the device. Its turn lets the user lay tiles on the game screen, waits
// for the Done button, then judges the whole board with its MoveChecker, or takes the tiles
// dropped on the exchange panel as an exchange.

#include "core/Player.h"
#include "core/TurnSignals.h"
#include "game/MoveChecker.h"

namespace Tessarix {

class ScreenLink;
class TextTable;

class HumanPlayer : public Player {
public:
    HumanPlayer(std::string name, Board& board, Dictionary& dictionary, const LetterSet& letters,
                int handSize, const TextTable& texts, TurnSignals& signals, ScreenLink& screen);

    // Throws ECheck or ECheckWord for a move that breaks a rule, leaving the rack, the score
    // and the board as they were. Returns at once, with nothing done, when a stop is requested.
    void TakeTurn(bool firstMove) override;

private:
    // The board's fresh tiles become this turn's placements and leave the rack.
    void CollectMove();
    void CollectExchange(const std::u16string& letters);

    MoveChecker checker_;
    TurnSignals& signals_;
    ScreenLink& screen_;
};

}  // namespace Tessarix
