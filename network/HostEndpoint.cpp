#include "network/HostEndpoint.h"

#include <QSslConfiguration>
#include <QTimer>

#include "network/Proof.h"

namespace Tessarix::Net {

HostEndpoint::HostEndpoint(HostIdentity identity, LinkTimes times, QObject* parent)
    : QObject(parent), identity_(std::move(identity)), times_(times) {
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
}

bool HostEndpoint::Listen(const QHostAddress& address, quint16 port) {
    return server_.listen(address, port);
}

void HostEndpoint::Accept() {
    while (server_.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
        if (socket == nullptr) continue;
        if (failed_ >= kMostFailedProofs || waiting_ >= kMostWaiting) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++waiting_;
        auto* link = new TlsLink(socket, times_, this);
        const QByteArray challenge = NewChallenge();
        auto* deadline = new QTimer(link);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, link,
                [link] { link->Close(QStringLiteral("no proof of the code in time"), true); });
        deadline->start(times_.handshake);
        connect(link, &Link::Closed, this, [this](const QString& reason) {
            --waiting_;
            emit Refused(reason);
        });
        connect(link, &Link::Received, this, [this, link, challenge](const Message& message) {
            Proven(link, challenge, message);
        });
        link->Send({Kind::Challenge, 0, challenge.toHex().toStdString(), 0});
    }
}

void HostEndpoint::Proven(Link* link, const QByteArray& challenge, const Message& message) {
    if (message.kind != Kind::Proof) {
        link->Close(QStringLiteral("a message before the proof of the code"), true);
        return;
    }
    const QByteArray expected = ProofOf(identity_.secret, challenge, identity_.Fingerprint());
    if (failed_ >= kMostFailedProofs ||
        !SameProof(QByteArray::fromHex(QByteArray::fromStdString(message.text)), expected)) {
        ++failed_;
        link->Close(QStringLiteral("wrong code"), true);
        if (failed_ == kMostFailedProofs) {
            server_.close();
            emit Locked();
        }
        return;
    }
    // The link is the session's from now on.
    --waiting_;
    disconnect(link, nullptr, this, nullptr);
    for (QTimer* timer : link->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        delete timer;
    }
    link->setParent(nullptr);
    emit Joined(link, message.number);
}

}  // namespace Tessarix::Net
