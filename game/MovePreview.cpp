// The score shown while a human lays tiles: the checker that judges the Done button, run on a
// copy of the board so that nothing the player sees or the game holds changes.

#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "game/Game.h"
#include "game/MoveChecker.h"
#include "settings/Settings.h"

namespace Tessarix {

namespace {

bool HasTurnTiles(const BoardGrid& grid) {
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int value = grid.Cell(row, column);
            if (value != EmptyCell && !IsSettledState(StateOf(value))) return true;
        }
    }
    return false;
}

}  // namespace

Game::MovePreview Game::PreviewMove() const {
    if (!running_ || !signals_.awaitingMove || !dictionary_) return {};
    BoardGrid grid = board_.Snapshot();
    if (!HasTurnTiles(grid)) return {};
    Board copy;
    copy.Assign(std::move(grid));
    MoveChecker checker(copy, *dictionary_, settings_.Letters(), texts_);
    try {
        checker.Validate(firstMove_);
    } catch (const Exception&) {
        return {MovePreview::State::Invalid, 0};
    }
    return {MovePreview::State::Valid, checker.Score()};
}

}  // namespace Tessarix
