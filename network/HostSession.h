#pragma once
// The host's side of a network game. The host's program holds the game (a Match): it judges the
// guest's moves by the rules and sends each turn as the guest may see it; the guest never
// learns the host's rack or the bag's order until the game is over, when it gets the whole
// record. The guest may come and go: a guest that joins again (a cut link, a restarted
// program) says how many turns it holds, and gets the start again, a rewind to the turns both
// hold, and the turns after them.
//
// Every message carries the sender's count of turns played, so a turn never counts twice or
// not at all:
//   a move for a turn already played is a repeat after a cut and is dropped;
//   a move for a later turn, or when it is not the guest's turn, ends the link;
//   a move the rules refuse (ECheck, ECheckWord) gets a refusal and the guest tries again;
//   a move no player at the board could make (ERecord: tiles not on the rack, off the board)
//   or a malformed one ends the link.
// Nothing of the local game is lost when a link ends.

#include <QObject>
#include <QPointer>
#include <climits>
#include <functional>
#include <optional>

#include "game/Match.h"
#include "network/Link.h"

namespace Tessarix::Net {

class HostSession : public QObject {
    Q_OBJECT
public:
    struct Source {
        // A new game, once the guest's seat is known.
        std::function<Match(const RecordSeat& guest)> newMatch;
        // The record replayed to `turn` turns (for the turns the guest missed).
        std::function<Match(const GameRecord& record, int turn)> rebuild;
    };
    HostSession(int guestSeat, Source source, QObject* parent = nullptr);
    ~HostSession() override;

    // A game that goes on (a restarted host): the guest gets it when it joins.
    void Resume(Match match);
    // A guest that proved the code (HostEndpoint::Joined, RelayHost::Joined); replaces the
    // link of an earlier one.
    void Adopt(Link* link, int guestHas);

    // The host's own seat's move, judged as Match::Play judges it (the same refusals); the
    // guest gets the turn.
    TurnOutcome PlayOwn(const TurnMove& move);
    // The host's player asks to take back its last `undone` turns; TakeBackAnswered follows.
    void AskTakeBack(int undone);
    // The host's player's answer to the guest's ask (TakeBackAsked).
    void AnswerTakeBack(bool agree);

    const Match* Game() const { return match_ ? &*match_ : nullptr; }
    int GuestSeat() const { return guestSeat_; }
    bool LinkUp() const { return link_ && link_->IsOpen(); }

signals:
    void Started();
    void TurnPlayed(const Tessarix::TurnOutcome& outcome);
    void GuestRefused(const QString& message);
    void LinkChanged(bool up, const QString& reason);
    void TakeBackAsked(int undone);
    void TakeBackAnswered(bool agreed);
    // The guest has the whole record of the finished game (or left for good).
    void Finished();

private:
    void Received(const Message& message);
    void GuestMove(const Message& message);
    void SendStart(int guestHas);
    void SendTurn(int index);
    void SendRecord();
    void TakeBack(int seat, int undone);
    int Turns() const { return match_ ? match_->Position().turn : 0; }
    // The turn's line as the guest sees it, from the position after it.
    std::string LineAfter(const Match& after, int index) const;
    void Close(const QString& reason);

    int guestSeat_;
    Source source_;
    std::optional<Match> match_;
    std::vector<std::string> lines_;  // each turn as the guest sees it
    QPointer<Link> link_;
    int guestHas_ = 0;
    bool seatSeen_ = false;       // the guest of this link said its seat
    int lowestRewind_ = INT_MAX;  // the fewest turns a take-back left since the last join
    std::optional<int> askedBy_;  // the seat whose take-back waits for an answer
    int askedUndone_ = 0;
    bool finished_ = false;
};

}  // namespace Tessarix::Net
