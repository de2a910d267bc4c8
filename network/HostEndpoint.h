#pragma once
// The host's side of joining: listens for TLS connections with the host's certificate, sends
// each a fresh challenge and waits for the guest's proof of the code (Proof.h). A guest that
// proves it is handed on through Joined; any other is refused and closed. After
// kMostFailedProofs wrong proofs the host takes no more (the code might otherwise be found by
// trying): Locked is emitted and the player must host again with a new code. At most
// kMostWaiting connections wait for their proof at once, each for LinkTimes::handshake.

#include <QHostAddress>
#include <QSslServer>

#include "network/HostIdentity.h"
#include "network/TlsLink.h"

namespace Tessarix::Net {

inline constexpr int kMostFailedProofs = 10;
inline constexpr int kMostWaiting = 4;

class HostEndpoint : public QObject {
    Q_OBJECT
public:
    HostEndpoint(HostIdentity identity, LinkTimes times, QObject* parent = nullptr);

    // False with the reason in Error when the address cannot be listened on.
    bool Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return server_.serverPort(); }
    QString Error() const { return server_.errorString(); }
    int FailedProofs() const { return failed_; }

signals:
    // A guest proved the code; `guestHas` is the number of turns it says it holds. The link is
    // the receiver's now.
    void Joined(Tessarix::Net::Link* link, int guestHas);
    // A connection was refused (for a log), and the host takes no more after too many.
    void Refused(const QString& reason);
    void Locked();

private:
    void Accept();
    void Proven(Link* link, const QByteArray& challenge, const Message& message);

    HostIdentity identity_;
    LinkTimes times_;
    QSslServer server_;
    int failed_ = 0;
    int waiting_ = 0;
};

}  // namespace Tessarix::Net
