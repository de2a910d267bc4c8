#include "game/HumanPlayer.h"

#include <algorithm>

#include "core/Cp1251.h"
#include "game/ScreenLink.h"

namespace Tessarix {

HumanPlayer::HumanPlayer(std::string name, Board& board, Dictionary& dictionary,
                         const LetterSet& letters, int handSize, const TextTable& texts,
                         TurnSignals& signals, ScreenLink& screen)
    : Player(std::move(name), board, dictionary, letters, handSize),
      checker_(board, dictionary, letters, texts),
      signals_(signals),
      screen_(screen) {}

void HumanPlayer::TakeTurn(bool firstMove) {
    signals_.awaitingMove = true;
    screen_.EnableInput();
    // The controller reset the event just before this turn; a stop that came before the reset
    // is seen here, one that comes later sets the event again.
    if (!signals_.stopRequested) signals_.moveReady.Wait();
    signals_.awaitingMove = false;
    if (signals_.stopRequested) return;

    move_.clear();
    exchange_.clear();
    const std::u16string exchange = screen_.ExchangeTileList();
    if (exchange.empty()) {
        checker_.Validate(firstMove);
        CollectMove();
        score_ += checker_.Score();
    } else {
        CollectExchange(exchange);
    }
}

void HumanPlayer::CollectMove() {
    const BoardGrid grid = board_.Snapshot();
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int value = grid.Cell(row, column);
            if (value == EmptyCell) continue;
            const int letter = CellLetter(value);
            const auto r = static_cast<int>(row);
            const auto c = static_cast<int>(column);
            switch (StateOf(value)) {
                case CellState::Fresh:
                case CellState::Swapped:
                    move_.push_back({letter, r, c});
                    TakeFromRack(letter);
                    break;
                case CellState::FreshJoker:
                    move_.push_back({letter + CellStateStride, r, c});
                    TakeFromRack(letters_.JokerCode());
                    break;
                default:
                    break;
            }
        }
    }
}

void HumanPlayer::CollectExchange(const std::u16string& letters) {
    // Only tiles that really leave the rack go back to the bag: anything else (a character
    // that is no tile, a letter the rack does not hold) would add tiles to the game.
    for (const char16_t letter : letters) {
        const int code = letters_.LetterCode(ToNarrow(letter));
        const auto slot = std::find(rack_.begin(), rack_.end(), code);
        if (code < 0 || slot == rack_.end()) continue;
        *slot = -1;
        exchange_.push_back(code);
    }
}

}  // namespace Tessarix
