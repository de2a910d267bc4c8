/*
 * Runs the guest's half of a network game as a chain of callbacks: connect_ starts an attempt, and
 * its caller reports back with Adopt or AttemptFailed. Each adopted link first carries the start
 * lines, then a rewind that settles how many turns to keep, then turns and questions, and at the
 * end the record. game_ and pending_ outlive a link, while start_, its two counters, synced_ and
 * record_ begin anew with each one. An exception while a message is handled closes the link, and
 * done_ stops further retries once the session has ended.
 */
#include "network/GuestSession.h"

#include "core/Cp1251.h"
#include "game/RecordFile.h"
#include "network/NetworkErrors.h"

namespace Tessarix::Net {

GuestSession::GuestSession(RecordSeat seat, std::function<void(int)> attempt,
                           std::function<BoardGrid(const RecordSettings&)> table,
                           Reconnect reconnect, QObject* parent)
    : QObject(parent),
      seat_(std::move(seat)),
      connect_(std::move(attempt)),
      table_(std::move(table)),
      reconnect_(reconnect) {
    retry_.setSingleShot(true);
    // The turn count is read when the timer fires, not when it is set; it is 0 while there is no
    // game.
    connect(&retry_, &QTimer::timeout, this, [this] { connect_(game_ ? game_->Turns() : 0); });
}

GuestSession::~GuestSession() {
    // The link is a child of this object, and QObject's destructor would delete it only after the
    // members are gone. Deleting it here keeps the members its handlers use alive until then.
    if (link_) delete link_.data();
}

void GuestSession::Resume(std::unique_ptr<GuestGame> game) {
    game_ = std::move(game);
}

void GuestSession::Start() {
    connect_(game_ ? game_->Turns() : 0);
}

void GuestSession::Adopt(Link* link, int) {
    if (done_) {
        delete link;
        return;
    }
    // Only failures in a row count towards giving up, so a link that is taken clears the count.
    attempts_ = 0;
    link_ = link;
    link->setParent(this);
    // The host sends the whole start again on each link, so a start half read from the last one
    // must not mix with it. pending_ is left alone: Rewound decides whether that move goes out
    // again.
    start_ = {};
    gameSeen_ = false;
    seatsSeen_ = 0;
    synced_ = false;
    record_.clear();
    connect(link, &Link::Received, this, &GuestSession::Received);
    connect(link, &Link::Closed, this, [this](const QString& reason) {
        // Cleared before the signal, so that LinkUp is already false for whoever handles it.
        link_ = nullptr;
        emit LinkChanged(false, reason);
        if (!done_) Retry(reason);
    });
    emit LinkChanged(true, {});
    const char* kind = seat_.type == SeatKind::Computer ? "computer" : "human";
    link->Send(
        {Kind::Start, 0,
         std::string(kind) + ' ' + std::to_string(seat_.level) + ' ' + Cp1251ToUtf8(seat_.name),
         0});
}

void GuestSession::AttemptFailed(const QString& reason, bool wrongCode) {
    if (wrongCode) {
        Fail(reason);
        return;
    }
    Retry(reason);
}

void GuestSession::Retry(const QString& reason) {
    if (done_) return;
    if (++attempts_ > reconnect_.attempts) {
        Fail(reason);
        return;
    }
    // The wait doubles once for each failure after the first: with the defaults 250, 500, 1000,
    // 2000, 4000, then 8000 cut to 5000. The loop stops on reaching the longest wait, so a high
    // attempt count cannot overflow the int.
    int wait = reconnect_.first;
    for (int i = 1; i < attempts_ && wait < reconnect_.longest; ++i)
        wait *= 2;
    retry_.start(std::min(wait, reconnect_.longest));
}

void GuestSession::Fail(const QString& reason) {
    if (done_) return;
    done_ = true;
    retry_.stop();
    emit Failed(reason);
}

void GuestSession::Received(const Message& message) {
    try {
        switch (message.kind) {
            case Kind::Start:
                if (synced_) throw ENetwork("a start in the middle of the game");
                ReadStartLine(message.text, start_, gameSeen_, seatsSeen_);
                break;
            case Kind::Rewind:
                Rewound(message.turn);
                break;
            case Kind::Outcome:
                Outcome(message);
                break;
            case Kind::Refusal:
                // The host refuses with the turn count the move was sent with, so a refusal that
                // does not match the waiting move is stale and is dropped.
                if (!synced_ || !pending_ || message.turn != pending_->first) break;
                // Cleared before the signal, because a slot may call SendMove at once and its new
                // pending move must not be wiped.
                pending_.reset();
                if (message.text.rfind("word ", 0) == 0) {
                    emit MoveRefused(QString::fromStdString(message.text.substr(5)), true);
                } else if (message.text.rfind("rule ", 0) == 0) {
                    emit MoveRefused(QString::fromStdString(message.text.substr(5)), false);
                } else {
                    throw ENetwork("a refusal of no known kind");
                }
                break;
            case Kind::TakeBack:
                emit TakeBackAsked(message.number);
                break;
            case Kind::Answer:
                emit TakeBackAnswered(message.text == "yes");
                break;
            case Kind::Record:
                // The lines are held in memory until Bye, so their number has to be bounded.
                if (record_.size() > 4096) throw ENetwork("a record too long");
                record_.push_back(message.text);
                break;
            case Kind::Bye:
                Ended();
                break;
            default:
                throw ENetwork("a message the host does not send: " + Format(message));
        }
    } catch (const Exception& e) {
        if (link_) link_->Close(QString::fromStdString(Cp1251ToUtf8(e.Message())), true);
    }
}

void GuestSession::Rewound(int turns) {
    // The first rewind on a link closes the start: only now is start_ complete enough to compare
    // with the game held or to build a new one. Later rewinds are take-backs and just shorten the
    // game.
    if (!synced_) {
        if (!gameSeen_ || seatsSeen_ != 2) throw ENetwork("a rewind before the whole start");
        if (game_ && !(game_->Start() == start_)) {
            // The host plays another game: from its start, or not at all.
            if (turns != 0) throw ENetwork("the host plays another game");
            game_.reset();
        }
        const bool fresh = !game_;
        if (fresh) game_ = std::make_unique<GuestGame>(start_, table_(start_.settings));
        synced_ = true;
        if (turns > game_->Turns()) throw ENetwork("a rewind beyond the turns held");
        game_->Rewind(turns);
        if (fresh) emit Started();
    } else {
        if (turns > game_->Turns()) throw ENetwork("a rewind beyond the turns held");
        game_->Rewind(turns);
    }
    emit TurnArrived();
    // A move sent before the cut and not answered is sent again.
    if (pending_ && pending_->first == game_->Turns() && link_) {
        link_->Send({Kind::Move, pending_->first, pending_->second, 0});
    } else {
        pending_.reset();
    }
}

void GuestSession::Outcome(const Message& message) {
    if (!synced_) throw ENetwork("a turn before the start");
    // Turns are numbered from 1. With 4 held, turn 4 or lower is ignored, 5 is applied and 6 is an
    // error, so the game never has a gap.
    if (message.turn <= game_->Turns()) return;  // already held
    if (message.turn != game_->Turns() + 1) throw ENetwork("a turn was skipped");
    const RecordSettings& s = game_->Start().settings;
    game_->Apply(ParsePublicTurn(message.text, game_->Start().seat, s.hand, LettersOf(s.language)));
    if (pending_ && pending_->first < game_->Turns()) pending_.reset();
    emit TurnArrived();
}

void GuestSession::Ended() {
    if (!game_ || !game_->Over() || record_.empty()) {
        // Set before the link is closed, so that its Closed handler does not start a retry.
        done_ = true;
        if (link_) link_->Close(QStringLiteral("the host ended the game"), false);
        emit Failed(QStringLiteral("the host ended the game"));
        return;
    }
    std::string text;
    for (const std::string& line : record_)
        text += line + '\n';
    GameRecord record;
    try {
        record = ParseRecord(text);
    } catch (const ERecord& e) {
        throw ENetwork("the host's record cannot be read: " + e.Message());
    }
    // Throws on a difference, which leaves done_ unset and Finished unsent. Only a record that
    // agrees is answered with Bye, which the host takes as the end of the game.
    game_->CheckFinal(record);
    done_ = true;
    link_->Send({Kind::Bye, game_->Turns(), {}, 0});
    link_->Finish(QStringLiteral("the game is over"));
    emit Finished(record);
}

void GuestSession::SendMove(const TurnMove& move) {
    if (!game_ || done_) return;
    const int turns = game_->Turns();
    // Kept even while the link is down or not yet synced; Rewound then sends it if the turn count
    // still matches.
    pending_ = std::make_pair(turns, FormatMove(move, LettersOf(game_->Start().settings.language)));
    if (LinkUp() && synced_) link_->Send({Kind::Move, turns, pending_->second, 0});
}

void GuestSession::AskTakeBack(int undone) {
    if (LinkUp() && game_) link_->Send({Kind::TakeBack, game_->Turns(), {}, undone});
}

void GuestSession::AnswerTakeBack(bool agree) {
    if (LinkUp() && game_) link_->Send({Kind::Answer, game_->Turns(), agree ? "yes" : "no", 0});
}

}  // namespace Tessarix::Net
