/*
 * Lets a computer seat play in a network session without blocking the session's thread. Each Serve
 * connects to the session's signals, and when it is the computer's turn it passes a copy of the
 * position to Think. Think runs the seat on a worker thread and brings the move back to this
 * object's thread, where it is played into the host's match or sent to the host. One thread at
 * most is alive at a time, and thread_ being set is what marks the computer as busy.
 */
#include "play/NetworkSeats.h"

#include <QPointer>
#include <mutex>

#include "core/Cp1251.h"
#include "core/Exceptions.h"

namespace Play {

using namespace Tessarix;

NetworkComputer::NetworkComputer(ComputerSeat& seat, QObject* parent)
    : QObject(parent), seat_(seat) {}

NetworkComputer::~NetworkComputer() {
    if (thread_) {
        // Stopping first keeps the wait short. The wait itself is needed, because a QThread must
        // not be destroyed while it runs.
        seat_.Stop();
        thread_->wait();
    }
}

void NetworkComputer::Think(ReplayPosition position, int seat,
                            std::function<void(const TurnMove&)> play) {
    if (thread_) return;  // already thinking
    // Handed over under a mutex of our own: the thread's end is Qt's, which the thread checker
    // does not see.
    struct Result {
        std::mutex mutex;
        std::optional<TurnMove> move;
    };
    auto result = std::make_shared<Result>();
    thread_.reset(QThread::create([this, result, position = std::move(position), seat] {
        // Worked out before the lock is taken, so the mutex is held only for the handover.
        std::optional<TurnMove> move = seat_.Move(position, seat);
        const std::lock_guard lock(result->mutex);
        result->move = std::move(move);
    }));
    // With this object as the context, the handler runs on its thread and is dropped if the object
    // is destroyed first.
    connect(thread_.get(), &QThread::finished, this, [this, result, play = std::move(play)] {
        thread_->wait();
        // Cleared before play is called: playing a move can emit the next turn's signal at once,
        // and Think would ignore it while thread_ is still set.
        thread_.reset();
        std::optional<TurnMove> move;
        {
            const std::lock_guard lock(result->mutex);
            move = std::move(result->move);
        }
        if (move) play(*move);
    });
    thread_->start();
}

void NetworkComputer::Serve(Net::HostSession& host) {
    const auto turn = [this, &host] {
        const Match* match = host.Game();
        if (match == nullptr || match->Over() || match->Current() == host.GuestSeat()) return;
        Think(match->Position(), match->Current(), [this, &host](const TurnMove& move) {
            try {
                host.PlayOwn(move);
            } catch (const Exception& e) {
                emit Refused(QString::fromStdString(Cp1251ToUtf8(e.Message())));
            }
        });
    };
    connect(&host, &Net::HostSession::Started, this, turn);
    connect(&host, &Net::HostSession::TurnPlayed, this, turn);
}

void NetworkComputer::Serve(Net::GuestSession& guest) {
    const auto turn = [this, &guest] {
        const Net::GuestGame* game = guest.Game();
        // While a sent move awaits its answer, no second one is worked out.
        if (game == nullptr || guest.MoveWaiting()) return;
        const SeatView view = game->View();
        if (view.over || view.current != view.seat) return;
        ReplayPosition position;
        position.board = view.board;
        // Only the guest's own rack is filled in, at seat - 1; the other stays as constructed.
        position.racks[view.seat - 1] = view.rack;
        position.scores[0] = view.scores[0];
        position.scores[1] = view.scores[1];
        position.turn = view.turn;
        position.current = view.current;
        position.firstMove = view.firstMove;
        const int turns = view.turn;
        Think(position, view.seat, [&guest, turns](const TurnMove& move) {
            // A take-back meanwhile makes the move one of another position.
            if (guest.Game() != nullptr && guest.Game()->Turns() == turns) guest.SendMove(move);
        });
    };
    connect(&guest, &Net::GuestSession::TurnArrived, this, turn);
    connect(&guest, &Net::GuestSession::MoveRefused, this, [this, &guest](const QString& text) {
        emit Refused(text);
        // The pass takes the refused move's place, so the game does not stall on this seat.
        guest.SendMove(TurnMove::Pass());
    });
}

}  // namespace Play
