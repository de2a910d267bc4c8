// The game's part of the hint: the position it is made from, and the count of hints shown.
#include "dictionary/Dictionary.h"
#include "game/Game.h"
#include "game/HintList.h"
#include "settings/Settings.h"

namespace Tessarix {

HintPosition Game::HintStart() const {
    HintPosition position;
    // The game thread waits for the Done button: it changes none of what is read here until
    // this thread sets MoveReady.
    if (!running_ || gameOver_ || !signals_.awaitingMove || !dictionary_ || !current_) {
        return position;
    }
    position.valid = true;
    position.seat = currentIndex_;
    {
        std::lock_guard lock(recordMutex_);
        position.turn = match_->Record().turns.size();
    }
    position.board = SettledBoard(board_.Snapshot());
    position.rack = rackBefore_;
    position.firstMove = firstMove_;
    position.handSize = settings_.RackSize();
    position.pool = settings_.BagSize();
    position.letters = &settings_.Letters();
    position.dictionary = std::make_shared<const Dictionary>(*dictionary_);
    position.avoided = avoided_;
    return position;
}

bool Game::HintTurnWaiting(int seat, std::size_t turn) const {
    if (!running_ || gameOver_ || !signals_.awaitingMove || seat != currentIndex_) return false;
    std::lock_guard lock(recordMutex_);
    return match_ && turn == match_->Record().turns.size() && seat >= 1 && seat <= 2;
}

bool Game::NoteHint(int seat, std::size_t turn) {
    if (!HintTurnWaiting(seat, turn)) return false;
    {
        std::lock_guard lock(recordMutex_);
        match_->NoteHint(seat);
    }
    SaveRecord();
    return true;
}

}  // namespace Tessarix
