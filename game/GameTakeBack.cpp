// Take back: the controller stops its game thread, shortens the record and starts the thread
// again on it, so the position is exactly what replaying the shortened record gives, as when a
// game is resumed at the program's start.

#include <utility>

#include "game/Game.h"
#include "game/RecordRestore.h"
#include "game/ScreenLink.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"

namespace Tessarix {

TakeBackState Game::CanTakeBack() const {
    if (gameOver_) return TakeBackState::GameOver;
    if (!running_) return TakeBackState::NoGame;
    const TakeBackPlan plan = PlanTakeBack(Record());
    if (plan.state != TakeBackState::Allowed) return plan.state;
    // Only a human turn waiting for Done leaves the game thread still; the computer's search
    // and the end of a turn go on without the player.
    return signals_.awaitingMove ? TakeBackState::Allowed : TakeBackState::NotYourTurn;
}

bool Game::TakeBack() {
    if (CanTakeBack() != TakeBackState::Allowed) return false;
    // The human turn ends without a move; a Done pressed just before may still have finished
    // the turn, so the turns to take back are counted on the record the thread left.
    StopGame();
    GameRecord record = Record();
    const TakeBackPlan plan = PlanTakeBack(record);
    if (plan.state == TakeBackState::Allowed) TakeBackTurns(record, plan.seat, plan.undone);
    // Otherwise the game simply goes on from its record, as a resumed one would.
    takenBack_ = std::move(record);
    try {
        StartGame();
    } catch (...) {
        takenBack_.reset();
        throw;
    }
    return true;
}

bool Game::RestoreTakenBack(GameRecord record) {
    ScreenLink& screen = Screen();
    RestoredMatch restored;
    try {
        restored = RestoreMatch(record, settings_.InstallFolder());
    } catch (const Exception& e) {
        // A file of the installation changed under the game; the record file still holds the
        // game as it stood, for the next start.
        screen.RestoreCursor();
        screen.ShowMessageBox(TextOf(Text::TakeBackFailed) + "\n(" + e.Message() + ")",
                              TextOf(Text::Warning), ScreenLink::Buttons::Ok);
        return false;
    }
    if (restored.match->Over()) {
        screen.RestoreCursor();
        return false;
    }
    TakeOver(std::move(restored));
    SaveRecord();
    // Between two humans the device goes back to the player whose turn it is again.
    if (SeatType(1) != SeatKind::Computer && SeatType(2) != SeatKind::Computer) {
        screen.ShowMessageBox(current_->Name() + TextOf(Text::Turn), "Vellora",
                              ScreenLink::Buttons::Ok);
    }
    return true;
}

}  // namespace Tessarix
