/*
 * Makes one attempt to join a host. Connect opens a TLS socket under a deadline and compares the
 * certificate's digest with the pin once encryption is up. On a match the socket passes to a
 * TlsLink and Greet carries on; a failure on either path ends in Failed.
 */
#include "network/GuestConnector.h"

#include <QSslConfiguration>
#include <QTimer>

#include "network/ProofGate.h"
#include "network/TlsLink.h"

namespace Tessarix::Net {

GuestConnector::GuestConnector(PairingCode code, LinkTimes times, QObject* parent)
    : QObject(parent), code_(code), times_(times) {}

void GuestConnector::Connect(const QString& host, quint16 port, int guestHas) {
    auto* socket = new QSslSocket(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_3OrLater);
    // A self-signed certificate no authority vouches for: the pin of the code decides instead
    // (below), before anything is sent.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(configuration);
    // A child of the socket, so a failed attempt removes the timer together with the socket.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    // The socket is disconnected first so that abort() cannot bring a second failure through its
    // signals. It is deleted later because this may run inside one of them.
    const auto fail = [this, socket](const QString& reason, bool wrongCode) {
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
        emit Failed(reason, wrongCode);
    };
    connect(deadline, &QTimer::timeout, this,
            [fail] { fail(QStringLiteral("the host did not answer in time"), false); });
    connect(socket, &QSslSocket::errorOccurred, this, [socket, fail](QAbstractSocket::SocketError) {
        fail(QStringLiteral("cannot reach the host: ") + socket->errorString(), false);
    });
    connect(socket, &QSslSocket::encrypted, this, [this, socket, guestHas, deadline, fail] {
        const QByteArray print = socket->peerCertificate().digest(QCryptographicHash::Sha256);
        // A digest under 8 bytes counts as a mismatch before PinOf is called.
        if (print.size() < 8 ||
            PinOf(std::string_view(print.constData(), static_cast<std::size_t>(print.size()))) !=
                code_.pin) {
            fail(QStringLiteral("the program at that address is not the host of this code"), true);
            return;
        }
        // From here the link deals with the socket, so this attempt's error handler must no longer
        // abort it.
        disconnect(socket, nullptr, this, nullptr);
        // Left running, the timer would call fail on a socket already handed over.
        delete deadline;
        auto* link = new TlsLink(socket, times_, this);
        Greet(
            link, code_.secret, print, guestHas, times_.handshake,
            [this](Link* joined, int hostHas) { emit Joined(joined, hostHas); },
            [this](const QString& reason, bool wrongCode) { emit Failed(reason, wrongCode); });
    });
    deadline->start(times_.handshake);
    socket->connectToHostEncrypted(host, port);
}

}  // namespace Tessarix::Net
