/*
 * Runs the host's half of a network game: it holds the real match, plays both seats' moves on it
 * and sends the guest only what that seat may see. lines_ runs beside the match, with the public
 * line of turn n at index n - 1, and grows with each move whether or not the guest is connected.
 * When a guest joins, Adopt waits for its seat line, and SendStart then brings it up to date from
 * lines_. askedBy_ and askedUndone_ hold the one take-back question that may be open at a time.
 */
#include "network/HostSession.h"

#include "core/Cp1251.h"
#include "game/RecordFile.h"
#include "game/TurnMove.h"
#include "network/GuestGame.h"
#include "network/NetworkErrors.h"
#include "network/PublicTurn.h"

namespace Tessarix::Net {

HostSession::HostSession(int guestSeat, Source source, QObject* parent)
    : QObject(parent), guestSeat_(guestSeat), source_(std::move(source)) {}

HostSession::~HostSession() {
    if (link_) delete link_.data();
}

void HostSession::Resume(Match match) {
    match_ = std::move(match);
    lines_.clear();
    // The public line of a turn shows the guest's rack and the bag as they were right after it.
    // The final match no longer has these, so each past position is rebuilt from the record.
    const GameRecord record = match_->Record();
    for (int turn = 1; turn <= Turns(); ++turn) {
        lines_.push_back(LineAfter(source_.rebuild(record, turn), turn - 1));
    }
    finished_ = false;
}

std::string HostSession::LineAfter(const Match& after, int index) const {
    const SeatView view = after.View(guestSeat_);
    const RecordTurn& turn = after.Record().turns[static_cast<std::size_t>(index)];
    // Only the last turn of a finished match is marked as the end; an earlier turn must not be,
    // since the guest accepts no turn after it.
    const bool over = after.Over() && index + 1 == after.Position().turn;
    return FormatPublicTurn(PublicOf(turn, guestSeat_, view.rack, view.bagCount, over), guestSeat_,
                            after.Letters());
}

void HostSession::Adopt(Link* link, int guestHas) {
    if (link_) {
        // Disconnected first, or the old link's Closed handler would clear link_ and report the
        // guest as gone while the new link is being taken.
        disconnect(link_, nullptr, this, nullptr);
        link_->Close(QStringLiteral("the guest joined again"), true);
    }
    link_ = link;
    link->setParent(this);
    guestHas_ = guestHas;
    seatSeen_ = false;
    connect(link, &Link::Received, this, &HostSession::Received);
    connect(link, &Link::Closed, this, [this](const QString& reason) {
        link_ = nullptr;
        emit LinkChanged(false, reason);
    });
    link->Send({Kind::Welcome, Turns(), {}, 0});
    emit LinkChanged(true, {});
}

void HostSession::Close(const QString& reason) {
    if (link_) link_->Close(reason, true);
}

void HostSession::Received(const Message& message) {
    // The first message on each link must be the guest's seat. It shapes a match only when there
    // is none yet; a guest that comes back gets the match as it stands.
    if (!seatSeen_) {
        if (message.kind != Kind::Start) {
            Close(QStringLiteral("a message before the guest's seat"));
            return;
        }
        seatSeen_ = true;
        if (!match_) {
            // "computer 3 Bob": the guest's seat as it wants it recorded.
            GuestStart start;
            // These make ReadStartLine believe that the game line and the seats before the guest's
            // were already read. For guest seat 2, `seats` is 1 and the line becomes "seat 2
            // computer 3 Bob", which fills seats[1].
            bool game = true;
            int seats = guestSeat_ - 1;
            try {
                ReadStartLine("seat " + std::to_string(guestSeat_) + ' ' + message.text, start,
                              game, seats);
            } catch (const ENetwork& e) {
                Close(QString::fromStdString(e.Message()));
                return;
            }
            match_ = source_.newMatch(start.settings.seats[guestSeat_ - 1]);
            lines_.clear();
            emit Started();
        }
        SendStart(guestHas_);
        return;
    }
    switch (message.kind) {
        case Kind::Move:
            GuestMove(message);
            break;
        case Kind::TakeBack:
            // A request that cannot be put to the host's player is answered "no" straight away, so
            // the guest is not left waiting. Otherwise the question stays open until
            // AnswerTakeBack.
            if (askedBy_ || !match_ || match_->Over() || message.number > Turns()) {
                link_->Send({Kind::Answer, Turns(), "no", 0});
                break;
            }
            askedBy_ = guestSeat_;
            askedUndone_ = message.number;
            emit TakeBackAsked(message.number);
            break;
        case Kind::Answer:
            // Only a question from the host's own seat can be answered by the guest.
            if (!askedBy_ || *askedBy_ == guestSeat_) {
                Close(QStringLiteral("an answer nobody asked for"));
                break;
            }
            if (message.text == "yes") TakeBack(*askedBy_, askedUndone_);
            askedBy_.reset();
            emit TakeBackAnswered(message.text == "yes");
            break;
        case Kind::Bye:
            finished_ = true;
            link_->Finish(QStringLiteral("the game is over"));
            emit Finished();
            break;
        default:
            Close(QStringLiteral("a message the guest does not send: ") +
                  QString::fromStdString(Format(message)));
            break;
    }
}

void HostSession::GuestMove(const Message& message) {
    const int turns = Turns();
    // The guest sends the number of turns it held when it moved. With 5 turns here, 4 is a repeat
    // and is dropped without a reply, 5 is a new move and 6 closes the link.
    if (message.turn < turns) return;  // a repeat of a move already played
    if (message.turn > turns || match_->Over() || match_->Current() != guestSeat_) {
        Close(QStringLiteral("a move out of turn"));
        return;
    }
    TurnMove move;
    try {
        move = ParseMove(message.text, match_->Letters());
    } catch (const ERecord& e) {
        Close(QStringLiteral("a malformed move: ") +
              QString::fromStdString(Cp1251ToUtf8(e.Message())));
        return;
    }
    TurnOutcome outcome;
    try {
        outcome = match_->Play(guestSeat_, move);
    } catch (const ECheckWord& e) {
        link_->Send({Kind::Refusal, turns, "word " + Cp1251ToUtf8(e.Message()), 0});
        emit GuestRefused(QString::fromStdString(Cp1251ToUtf8(e.Message())));
        return;
    } catch (const ECheck& e) {
        link_->Send({Kind::Refusal, turns, "rule " + Cp1251ToUtf8(e.Message()), 0});
        emit GuestRefused(QString::fromStdString(Cp1251ToUtf8(e.Message())));
        return;
    } catch (const ERecord& e) {
        Close(QStringLiteral("an impossible move: ") +
              QString::fromStdString(Cp1251ToUtf8(e.Message())));
        return;
    }
    // `turns` was counted before the move, so it is the new turn's index. The line must be stored
    // before SendTurn, which reads it from lines_.
    lines_.push_back(LineAfter(*match_, turns));
    SendTurn(turns);
    emit TurnPlayed(outcome);
    if (outcome.over) SendRecord();
}

TurnOutcome HostSession::PlayOwn(const TurnMove& move) {
    if (!match_) throw ENetwork("no game yet");
    const int turns = Turns();
    // Seats are 1 and 2, so 3 minus the guest's seat is the host's. If Play throws, the error goes
    // to the caller before lines_ changes or anything is sent.
    TurnOutcome outcome = match_->Play(3 - guestSeat_, move);
    lines_.push_back(LineAfter(*match_, turns));
    SendTurn(turns);
    emit TurnPlayed(outcome);
    if (outcome.over) SendRecord();
    return outcome;
}

void HostSession::SendStart(int guestHas) {
    if (!LinkUp() || !match_) return;
    const int turns = Turns();
    for (const std::string& line : StartLines(match_->Record(), guestSeat_)) {
        link_->Send({Kind::Start, turns, line, 0});
    }
    // Turns the guest holds may have been taken back and replaced while it was away. Say it has 6,
    // a take-back went down to 4 and play went on to 7: the rewind goes to 4, and turns 5, 6 and 7
    // are sent again. Comparing only 6 with 7 would leave the guest with two outdated turns.
    const int common = std::min({guestHas, lowestRewind_, turns});
    lowestRewind_ = INT_MAX;
    link_->Send({Kind::Rewind, common, {}, 0});
    for (int index = common; index < turns; ++index)
        SendTurn(index);
    if (match_->Over()) SendRecord();
}

void HostSession::SendTurn(int index) {
    if (!LinkUp()) return;
    link_->Send({Kind::Outcome, index + 1, lines_[static_cast<std::size_t>(index)], 0});
}

void HostSession::SendRecord() {
    if (!LinkUp() || !match_) return;
    const std::string text = FormatRecord(match_->Record());
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // On a last line without a newline `end` is npos, and substr cuts the huge length to what
        // is left.
        const std::string line = text.substr(start, end - start);
        if (!line.empty()) link_->Send({Kind::Record, Turns(), line, 0});
        start = end == std::string::npos ? text.size() : end + 1;
    }
    // Bye must follow the last line, since the guest reads and checks the record when it arrives.
    link_->Send({Kind::Bye, Turns(), {}, 0});
}

void HostSession::AskTakeBack(int undone) {
    // A question that cannot be asked is reported as declined, so the caller gets its answer in
    // either case.
    if (!LinkUp() || askedBy_ || !match_ || undone < 1 || undone > Turns()) {
        emit TakeBackAnswered(false);
        return;
    }
    askedBy_ = 3 - guestSeat_;
    askedUndone_ = undone;
    link_->Send({Kind::TakeBack, Turns(), {}, undone});
}

void HostSession::AnswerTakeBack(bool agree) {
    if (!askedBy_ || *askedBy_ != guestSeat_) return;
    const int undone = askedUndone_;
    // Cleared before TakeBack emits TurnPlayed, so a slot that runs then finds no question open.
    // The answer goes out before the rewind it leads to.
    askedBy_.reset();
    if (LinkUp()) link_->Send({Kind::Answer, Turns(), agree ? "yes" : "no", 0});
    if (agree) TakeBack(guestSeat_, undone);
}

void HostSession::TakeBack(int seat, int undone) {
    match_->TakeBack(seat, undone);
    // Counted again after the match has changed. lines_ is cut to the same length, or the next
    // move's line would land at the wrong index.
    const int turns = Turns();
    lines_.resize(static_cast<std::size_t>(turns));
    // Remembers the lowest count reached, for a guest that is away now and joins later with more
    // turns.
    lowestRewind_ = std::min(lowestRewind_, turns);
    if (LinkUp()) link_->Send({Kind::Rewind, turns, {}, 0});
    emit TurnPlayed({});
}

}  // namespace Tessarix::Net
