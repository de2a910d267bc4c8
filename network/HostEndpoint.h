#pragma once
// The host's side of joining directly: listens for TLS connections with the host's
// certificate and lets each through the gate of the code (ProofGate.h). At most kMostWaiting
// connections wait at once; none are taken once the gate is locked.

#include <QHostAddress>
#include <QSslServer>

#include "network/HostIdentity.h"
#include "network/ProofGate.h"

namespace Tessarix::Net {

class HostEndpoint : public QObject {
    Q_OBJECT
public:
    HostEndpoint(HostIdentity identity, LinkTimes times, QObject* parent = nullptr);

    // False with the reason in Error when the address cannot be listened on.
    bool Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return server_.serverPort(); }
    QString Error() const { return server_.errorString(); }
    int FailedProofs() const { return gate_.FailedProofs(); }

signals:
    void Joined(Tessarix::Net::Link* link, int guestHas);
    void Refused(const QString& reason);
    void Locked();

private:
    void Accept();

    HostIdentity identity_;
    LinkTimes times_;
    QSslServer server_;
    ProofGate gate_;
};

}  // namespace Tessarix::Net
