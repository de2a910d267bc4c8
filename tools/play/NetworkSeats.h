#pragma once
// The computer at either end of a network game: whenever it is its seat's turn, it works out
// its move on a worker thread (so that the link keeps answering meanwhile) and hands it to the
// session: the host's program plays it into the match, the guest's sends it to the host.

#include <QObject>
#include <QThread>
#include <memory>

#include "game/ComputerSeat.h"
#include "network/GuestSession.h"
#include "network/HostSession.h"

namespace Play {

class NetworkComputer : public QObject {
    Q_OBJECT
public:
    // The seat must outlive this object.
    NetworkComputer(Tessarix::ComputerSeat& seat, QObject* parent = nullptr);
    ~NetworkComputer() override;

    // The host's computer, playing the seat that is not the guest's.
    void Serve(Tessarix::Net::HostSession& host);
    // The guest's computer.
    void Serve(Tessarix::Net::GuestSession& guest);

signals:
    // A move of the computer was refused (it never should be): the text says why.
    void Refused(const QString& text);

private:
    // Works out the move of `seat` in `position`, then calls `play` with it on this thread.
    void Think(Tessarix::ReplayPosition position, int seat,
               std::function<void(const Tessarix::TurnMove&)> play);

    Tessarix::ComputerSeat& seat_;
    std::unique_ptr<QThread> thread_;
};

}  // namespace Play
