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
    player_->LastMove().clear();
    player_->ExchangeList().clear();
    player_->TakeTurn(position.firstMove);
    if (signals_.stopRequested) return std::nullopt;

    const std::vector<TilePlacement>& laid = player_->LastMove();
    if (laid.empty()) {
        if (player_->ExchangeList().empty()) return TurnMove::Pass();
        return TurnMove::Exchange(player_->ExchangeList());
    }
    std::vector<RecordPlacement> placements;
    for (const TilePlacement& placement : laid) {
        RecordPlacement p;
        p.row = placement.row;
        p.column = placement.column;
        p.letter = CellLetter(placement.cellValue);
        p.joker = placement.cellValue >= CellStateStride;
        // A letter on a square whose board joker it takes back.
        const int cell = before.Cell(static_cast<unsigned>(p.row), static_cast<unsigned>(p.column));
        p.takesJoker =
            !p.joker && cell != EmptyCell &&
            (StateOf(cell) == CellState::SettledJoker || StateOf(cell) == CellState::Swapped);
        placements.push_back(p);
    }
    TurnMove move = TurnMove::Move(std::move(placements));
    move.score = player_->Score() - scoreBefore;
    return move;
}

}  // namespace Tessarix
