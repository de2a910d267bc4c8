#pragma once
// The guest's side of a network game: joins the host (directly or through the relay, through
// the connect function it is given), keeps the game as it may see it (GuestGame), sends its
// moves and learns the outcomes. A link that ends while the game goes on is joined again
// automatically, saying how many turns the guest holds; a move that was sent and not yet
// answered is sent again (the host drops a repeat). At the end the host's whole record is
// checked against the game seen and handed over.
//
// Joining again waits Reconnect::first ms, doubling up to Reconnect::longest, and gives up
// after Reconnect::attempts attempts in a row (Failed), or at once when the host refused the code.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "game/GameRecord.h"
#include "game/TurnMove.h"
#include "network/GuestGame.h"
#include "network/Link.h"

namespace Tessarix::Net {

struct Reconnect {
    int first = 250;
    int longest = 5000;
    int attempts = 720;  // about an hour at the longest wait
};

class GuestSession : public QObject {
    Q_OBJECT
public:
    // `connect(guestHas)` starts one attempt whose end the caller reports with Adopt or
    // AttemptFailed. `table(settings)` is the board of the game's table file (ENetwork or
    // Exception when it cannot be read).
    GuestSession(RecordSeat seat, std::function<void(int guestHas)> connect,
                 std::function<BoardGrid(const RecordSettings&)> table, Reconnect reconnect,
                 QObject* parent = nullptr);
    ~GuestSession() override;

    // A game kept from before (a restarted program): the host continues it.
    void Resume(std::unique_ptr<GuestGame> game);
    void Start();
    void Adopt(Link* link, int hostHas);
    void AttemptFailed(const QString& reason, bool wrongCode);

    // The guest's move on its turn; the outcome (TurnArrived) or a refusal (MoveRefused)
    // follows.
    void SendMove(const TurnMove& move);
    void AskTakeBack(int undone);
    void AnswerTakeBack(bool agree);

    const GuestGame* Game() const { return game_.get(); }
    bool LinkUp() const { return link_ && link_->IsOpen(); }
    bool MoveWaiting() const { return pending_.has_value(); }

signals:
    void Started();
    void TurnArrived();
    // `word`: the text is a word missing from the dictionary, else the rule's message.
    void MoveRefused(const QString& text, bool word);
    void LinkChanged(bool up, const QString& reason);
    void TakeBackAsked(int undone);
    void TakeBackAnswered(bool agreed);
    void Finished(const Tessarix::GameRecord& record);
    void Failed(const QString& reason);

private:
    void Received(const Message& message);
    void Rewound(int turns);
    void Outcome(const Message& message);
    void Ended();
    void Retry(const QString& reason);
    void Fail(const QString& reason);

    RecordSeat seat_;
    std::function<void(int)> connect_;
    std::function<BoardGrid(const RecordSettings&)> table_;
    Reconnect reconnect_;
    std::unique_ptr<GuestGame> game_;
    QPointer<Link> link_;
    QTimer retry_;
    int attempts_ = 0;
    bool done_ = false;
    // The start as this link sends it.
    GuestStart start_;
    bool gameSeen_ = false;
    int seatsSeen_ = 0;
    bool synced_ = false;                                 // the rewind of this link arrived
    std::optional<std::pair<int, std::string>> pending_;  // the turn count and the move sent
    std::vector<std::string> record_;
};

}  // namespace Tessarix::Net
