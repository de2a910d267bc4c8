#pragma once
// The guest's side of the relay: a client of the broker of its own, subscribed to the game's
// host topic; it opens a session, and once the host accepts, greets it through the link like a
// direct guest (ProofGate.h). The link owns the client from then on.

#include <QObject>

#include "network/Link.h"
#include "network/RelayCrypto.h"

namespace Tessarix::Net {

class RelayGuestConnector : public QObject {
    Q_OBJECT
public:
    RelayGuestConnector(PairingCode code, RelayKeys keys, LinkTimes times,
                        QObject* parent = nullptr);

    // One attempt; ends in Joined or Failed, within twice LinkTimes::handshake.
    void Connect(const QString& broker, quint16 port, int guestHas);

signals:
    void Joined(Tessarix::Net::Link* link, int hostHas);
    void Failed(const QString& reason, bool wrongCode);

private:
    PairingCode code_;
    RelayKeys keys_;
    LinkTimes times_;
};

}  // namespace Tessarix::Net
