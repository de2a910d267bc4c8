#pragma once
// The guest's side of joining: connects with TLS, pins the host's certificate to the code
// (nothing is sent to a program whose certificate does not match), answers the challenge with
// the proof and the number of turns it holds, and waits for the host's welcome.

#include <QObject>
#include <QString>

#include "network/Link.h"
#include "network/PairingCode.h"

namespace Tessarix::Net {

class GuestConnector : public QObject {
    Q_OBJECT
public:
    GuestConnector(PairingCode code, LinkTimes times, QObject* parent = nullptr);

    // One attempt; ends in Joined or Failed, within LinkTimes::handshake.
    void Connect(const QString& host, quint16 port, int guestHas);

signals:
    // The host welcomed the guest; it holds `hostHas` turns. The link is the receiver's now.
    void Joined(Tessarix::Net::Link* link, int hostHas);
    // `wrongCode`: the host refused the proof (trying again will not help).
    void Failed(const QString& reason, bool wrongCode);

private:
    PairingCode code_;
    LinkTimes times_;
};

}  // namespace Tessarix::Net
