/*
 * Has a computer player take one turn on a given position. The position is copied into the seat's
 * own board and player, the player takes its turn, and the tiles it laid or exchanged are turned
 * into a move. A stop request before or during the turn gives no move.
 */
#include "game/ComputerSeat.h"

#include "game/PlayerFactory.h"

namespace Tessarix {

ComputerSeat::ComputerSeat(std::string name, Dictionary& dictionary, const RecordSettings& settings,
                           const TextTable& texts, ScreenLink& screen,
                           ComputerSeatOptions options) {
    const LetterSet& letters = LettersOf(settings.language);
    const SeatContext context{
        board_,       dictionary,     letters, settings.hand, static_cast<Level>(options.level),
        texts,        signals_,       screen,  options.pause, options.exchangeClock,
        settings.bag, options.avoided};
    player_ = MakePlayer(SeatKind::Computer, name, context);
}

ComputerSeat::~ComputerSeat() = default;

std::optional<TurnMove> ComputerSeat::Move(const ReplayPosition& position, int seat) {
    if (signals_.stopRequested) return std::nullopt;
    const BoardGrid& before = position.board;
    board_.Assign(before);
    const int scoreBefore = position.scores[seat - 1];
    player_->Restore(position.racks[seat - 1], scoreBefore);
    // Both lists are emptied so that what MoveOfTiles reads below comes from this turn alone.
    player_->LastMove().clear();
    player_->ExchangeList().clear();
    player_->TakeTurn(position.firstMove);
    if (signals_.stopRequested) return std::nullopt;

    TurnMove move = MoveOfTiles(player_->LastMove(), player_->ExchangeList(), before);
    if (move.kind != TurnKind::Move) return move;
    // The player's score is a running total: 40 before and 62 after give a move of 22.
    move.score = player_->Score() - scoreBefore;
    return move;
}

}  // namespace Tessarix
