/*
 * Answers the game's screen calls from state that the test sets up, and logs each call by name so
 * that the test can check it. One mutex guards the fields that both the game thread and the test
 * thread touch, and the accessors hand out copies taken under it. Callbacks, human turns, waits
 * and calls into the game run with the mutex released, because they may come back to methods that
 * lock it. A blocking box or winner board opens a ticket in replies_, sets its event and waits
 * there until the ticket is answered or the waits are abandoned.
 */
#include "support/FakeScreenLink.h"

#include <algorithm>

namespace TestSupport {

using Tessarix::ScreenLink;

FakeScreenLink::FakeScreenLink(Tessarix::Game& game, Tessarix::Settings& settings)
    : game_(game), settings_(settings) {}

void FakeScreenLink::QueueHumanTurn(HumanTurn turn) {
    std::lock_guard lock(mutex_);
    turns_.push_back(std::move(turn));
}

void FakeScreenLink::QueueAnswer(Answer answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

void FakeScreenLink::BlockBoxes(bool block) {
    std::lock_guard lock(mutex_);
    blockBoxes_ = block;
}

void FakeScreenLink::BlockResults(bool block) {
    std::lock_guard lock(mutex_);
    blockResults_ = block;
}

void FakeScreenLink::AutoCloseResults(bool close) {
    std::lock_guard lock(mutex_);
    autoCloseResults_ = close;
}

// Takes no lock: mutex_ covers this object's own fields, not the game's board. The caller must
// therefore act while the game leaves the board to the user.
void FakeScreenLink::Lay(unsigned row, unsigned column, char16_t letter, bool joker) {
    game_.GameBoard().SetLetter(row, column, letter, joker, settings_.Letters());
}

void FakeScreenLink::PutCell(unsigned row, unsigned column, int value) {
    game_.GameBoard().SetCell(row, column, value);
}

void FakeScreenLink::DropForExchange(std::u16string letters) {
    std::lock_guard lock(mutex_);
    exchange_ += letters;
}

void FakeScreenLink::PressDone() {
    game_.MoveReady();
}

// Does nothing when no box is waiting. The ticket is stored before boxPending is set, so a test
// that waited for that event finds it here.
void FakeScreenLink::AnswerBox(Answer answer) {
    std::lock_guard lock(mutex_);
    if (boxTicket_) replies_.Answer(*boxTicket_, static_cast<int>(answer));
}

void FakeScreenLink::ResultsShown() {
    std::lock_guard lock(mutex_);
    // The 0 carries no meaning, as ShowResults looks only at whether an answer came.
    if (resultsTicket_) replies_.Answer(*resultsTicket_, 0);
}

std::vector<FakeScreenLink::Box> FakeScreenLink::Boxes() const {
    std::lock_guard lock(mutex_);
    return {boxes_.begin(), boxes_.end()};
}

int FakeScreenLink::BoxCount() const {
    std::lock_guard lock(mutex_);
    return boxCount_;
}

std::optional<FakeScreenLink::Results> FakeScreenLink::LastResults() const {
    std::lock_guard lock(mutex_);
    return results_;
}

std::pair<std::string, std::string> FakeScreenLink::Captions() const {
    std::lock_guard lock(mutex_);
    return captions_;
}

std::vector<FakeScreenLink::RackTile> FakeScreenLink::Rack() const {
    std::lock_guard lock(mutex_);
    return rack_;
}

std::vector<std::string> FakeScreenLink::Calls() const {
    std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

int FakeScreenLink::Count(const std::string& call) const {
    std::lock_guard lock(mutex_);
    const auto found = counts_.find(call);
    return found == counts_.end() ? 0 : found->second;
}

bool FakeScreenLink::InputEnabled() const {
    std::lock_guard lock(mutex_);
    return inputEnabled_;
}

void FakeScreenLink::Record(const std::string& call) {
    std::lock_guard lock(mutex_);
    RecordLocked(call.c_str());
}

// The log drops its oldest entry at the limit, but counts_ never shrinks: after 20001 calls
// Calls() returns 20000 names while Count still includes the dropped one.
void FakeScreenLink::RecordLocked(const char* call) {
    if (calls_.size() == kKeptCalls) calls_.pop_front();
    calls_.emplace_back(call);
    ++counts_[calls_.back()];
}

void FakeScreenLink::RecordBoxLocked(Box box) {
    if (boxes_.size() == kKeptBoxes) boxes_.pop_front();
    boxes_.push_back(std::move(box));
    ++boxCount_;
}

void FakeScreenLink::ShowWaitCursor() {
    Record("ShowWaitCursor");
    if (onWaitCursor) onWaitCursor();
}

void FakeScreenLink::RestoreCursor() {
    Record("RestoreCursor");
}

void FakeScreenLink::DisableInput() {
    std::lock_guard lock(mutex_);
    RecordLocked("DisableInput");
    inputEnabled_ = false;
}

void FakeScreenLink::EnableInput() {
    HumanTurn turn;
    {
        std::lock_guard lock(mutex_);
        RecordLocked("EnableInput");
        // Set before the checks below, so InputEnabled() is already true when a turn is played or
        // humanWaiting is set.
        inputEnabled_ = true;
        // Only a human turn that waits for a new move is the user's cue.
        if (!game_.IsAwaitingMove() || game_.Signals().moveReady.IsSet()) return;
        if (!turns_.empty()) {
            // Moved out under the lock but played after it is released: a turn may call
            // DropForExchange or Rack, and locking this non-recursive mutex twice on one thread
            // would hang.
            turn = std::move(turns_.front());
            turns_.pop_front();
        }
    }
    // An empty function means that nothing was queued, so the move is left to the test's own
    // thread, which has to call PressDone itself.
    if (!turn) {
        humanWaiting.Set();
        return;
    }
    turn(*this);
    PressDone();
}

void FakeScreenLink::RelayoutBoard() {
    Record("RelayoutBoard");
}

void FakeScreenLink::RedrawBoard() {
    Record("RedrawBoard");
    if (onRedraw) onRedraw();
}

void FakeScreenLink::CancelDrag() {
    Record("CancelDrag");
}

void FakeScreenLink::ClearSelection() {
    Record("ClearSelection");
}

void FakeScreenLink::ClearRackTiles() {
    std::lock_guard lock(mutex_);
    RecordLocked("ClearRackTiles");
    rack_.clear();
}

void FakeScreenLink::AddRackTile(char16_t letter, bool joker) {
    std::lock_guard lock(mutex_);
    RecordLocked("AddRackTile");
    // A zero letter is logged as a call but puts no tile on the rack, so Rack() can be shorter
    // than Count("AddRackTile").
    if (letter != 0) rack_.push_back({letter, joker});
}

std::u16string FakeScreenLink::ExchangeTileList() {
    std::lock_guard lock(mutex_);
    RecordLocked("ExchangeTileList");
    return exchange_;
}

void FakeScreenLink::ClearExchangeTiles() {
    std::lock_guard lock(mutex_);
    RecordLocked("ClearExchangeTiles");
    exchange_.clear();
}

void FakeScreenLink::ReleaseExchange() {
    Record("ReleaseExchange");
}

void FakeScreenLink::SetCaptions(const std::string& first, const std::string& second) {
    {
        std::lock_guard lock(mutex_);
        RecordLocked("SetCaptions");
        captions_ = {first, second};
    }
    if (onCaptions) onCaptions();
}

void FakeScreenLink::SetGameShown(bool shown) {
    // The argument is part of the logged name, so the two cases are counted apart and
    // Count("SetGameShown") stays 0.
    Record(shown ? "SetGameShown(true)" : "SetGameShown(false)");
}

void FakeScreenLink::SetTurnFlag(bool second) {
    Record(second ? "SetTurnFlag(true)" : "SetTurnFlag(false)");
}

void FakeScreenLink::ToggleTurn() {
    Record("ToggleTurn");
}

void FakeScreenLink::SetResults(const std::string& winner, const std::string& firstName,
                                const std::string& secondName, const std::string& firstScore,
                                const std::string& secondScore) {
    {
        std::lock_guard lock(mutex_);
        RecordLocked("SetResults");
        results_ = Results{winner, firstName, secondName, firstScore, secondScore};
    }
    // Set after the results are stored, so a test woken by it can read LastResults() at once.
    resultsSet.Set();
}

void FakeScreenLink::ShowResults() {
    std::optional<Tessarix::ScreenReplies::Ticket> ticket;
    bool close = false;
    {
        std::lock_guard lock(mutex_);
        RecordLocked("ShowResults");
        // Opened and stored under one lock, before resultsPending is set, so that ResultsShown
        // cannot miss the ticket.
        if (blockResults_) ticket = resultsTicket_ = replies_.Open();
        close = autoCloseResults_;
    }
    bool shown = true;
    if (ticket) {
        resultsPending.Set();
        // No value means that the wait was abandoned. In that case ResultsClosed is not called,
        // even with autoCloseResults_ on.
        shown = replies_.Wait(*ticket).has_value();
        std::lock_guard lock(mutex_);
        resultsTicket_.reset();
    }
    if (shown && close) game_.ResultsClosed();
}

ScreenLink::Answer FakeScreenLink::ShowMessageBox(const std::string& text,
                                                  const std::string& caption, Buttons buttons) {
    // Used only when a blocking box is abandoned: Cancel if the box offers it, otherwise Ok. An
    // unblocked box with an empty queue gets Ok even when it has a Cancel button.
    const Answer fallback = buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
    Tessarix::ScreenReplies::Ticket ticket = 0;
    {
        std::lock_guard lock(mutex_);
        RecordLocked("ShowMessageBox");
        RecordBoxLocked({text, caption, buttons});
        // Queued answers serve unblocked boxes only; a blocking box leaves the queue untouched.
        if (!blockBoxes_) {
            if (answers_.empty()) return Answer::Ok;
            const Answer answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        ticket = replies_.Open();
        boxTicket_ = ticket;
    }
    boxPending.Set();
    const std::optional<int> answer = replies_.Wait(ticket);
    std::lock_guard lock(mutex_);
    boxTicket_.reset();
    if (!answer) {
        // The last record is this call's own as long as one box is open at a time, which the
        // single boxTicket_ also assumes.
        boxes_.back().abandoned = true;
        return fallback;
    }
    return static_cast<Answer>(*answer);
}

void FakeScreenLink::EndProgram() {
    Record("EndProgram");
}

void FakeScreenLink::OfferSettings() {
    Record("OfferSettings");
}

void FakeScreenLink::AbandonWaits() {
    Record("AbandonWaits");
    // Called without mutex_ held, since the waits it ends go on to lock mutex_ and clear their
    // tickets.
    replies_.Abandon();
}

void FakeScreenLink::ResumeWaits() {
    Record("ResumeWaits");
    replies_.Resume();
}

}  // namespace TestSupport
