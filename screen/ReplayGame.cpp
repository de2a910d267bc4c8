/*
 * Turns a kept record into the frames that the replay window steps through. ReplayKeptGame plays
 * the record, and each position it returns becomes one frame, joined with the tiles of the turn
 * that led to it.
 */
#include "screen/ReplayGame.h"

#include <algorithm>

#include "gui/WideText.h"
#include "library/GameReplay.h"
#include "settings/SeatNames.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using GuiPrimitives::Wide;

ReplayGame ReplayOfRecord(const GameRecord& record, const std::string& folder) {
    ReplayGame game;
    // Only a pointer is kept, so the letter set must outlive the returned game.
    game.letters = &record.Letters();
    for (int seat = 0; seat < 2; ++seat)
        game.names[seat] =
            Wide(ShownSeatName(record.settings.seats[seat].name, TextTable::Instance()));
    game.record = record;
    const ReplayedGame replayed = ReplayKeptGame(record, folder);
    for (std::size_t k = 0; k < replayed.positions.size(); ++k) {
        const ReplayPosition& position = replayed.positions[k];
        ReplayFrame frame;
        frame.board = position.board;
        frame.scores[0] = position.scores[0];
        frame.scores[1] = position.scores[1];
        // Position 0 is the deal, so position k follows turns[k - 1]; the deal has no placed
        // tiles.
        if (k > 0) frame.placed = record.turns[k - 1].placements;
        game.frames.push_back(std::move(frame));
    }
    if (!replayed.failure.empty()) {
        // Six positions mean five turns played; with no positions the count stays at 0 instead of
        // -1.
        const int replayedTurns = std::max(0, static_cast<int>(replayed.positions.size()) - 1);
        game.failure = Wide(TextTable::Instance().GetText(Text::ReplayStopped)).arg(replayedTurns) +
                       Wide(replayed.failure);
    }
    return game;
}

}  // namespace Tessarix
