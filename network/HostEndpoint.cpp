/*
 * Takes TLS connections for the host and hands each to gate_ as a TlsLink, passing the gate's
 * verdicts on as its own signals. The server and the gate work from the same identity_, so the
 * fingerprint given to the gate is that of the certificate shown to the guest.
 */
#include "network/HostEndpoint.h"

#include <QSslConfiguration>

#include "network/TlsLink.h"

namespace Tessarix::Net {

HostEndpoint::HostEndpoint(HostIdentity identity, LinkTimes times, QObject* parent)
    : QObject(parent),
      identity_(std::move(identity)),
      times_(times),
      gate_(identity_.secret, identity_.Fingerprint(), times) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(identity_.certificate);
    configuration.setPrivateKey(identity_.key);
    configuration.setProtocol(QSsl::TlsV1_3OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // the guest proves the code instead
    server_.setSslConfiguration(configuration);
    server_.setHandshakeTimeout(times_.handshake);
    server_.setMaxPendingConnections(kMostWaiting);
    connect(&server_, &QSslServer::pendingConnectionAvailable, this, &HostEndpoint::Accept);
    connect(&server_, &QSslServer::errorOccurred, this,
            [this](QSslSocket*, QAbstractSocket::SocketError) {
                emit Refused(QStringLiteral("a connection failed before it was encrypted"));
            });
    connect(&gate_, &ProofGate::Joined, this, &HostEndpoint::Joined);
    connect(&gate_, &ProofGate::Refused, this, &HostEndpoint::Refused);
    connect(&gate_, &ProofGate::Locked, this, [this] {
        // Stops listening, so no new connections arrive after the lock.
        server_.close();
        emit Locked();
    });
}

bool HostEndpoint::Listen(const QHostAddress& address, quint16 port) {
    return server_.listen(address, port);
}

void HostEndpoint::Accept() {
    // One signal may stand for several waiting connections, so the queue is emptied. Without room
    // in the gate a socket is aborted at once instead of waiting its turn.
    while (server_.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
        if (socket == nullptr) continue;
        if (!gate_.HasRoom()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        gate_.Admit(new TlsLink(socket, times_));
    }
}

}  // namespace Tessarix::Net
