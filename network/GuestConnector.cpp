#include "network/GuestConnector.h"

#include <QSslConfiguration>
#include <QTimer>

#include "network/Proof.h"

namespace Tessarix::Net {

GuestConnector::GuestConnector(PairingCode code, LinkTimes times, QObject* parent)
    : QObject(parent), code_(code), times_(times) {}

void GuestConnector::Connect(const QString& host, quint16 port, int guestHas) {
    auto* socket = new QSslSocket(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_3OrLater);
    // A self-signed certificate no authority vouches for: the pin of the code decides instead
    // (Encrypted), before anything is sent.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(configuration);
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    auto failed = std::make_shared<bool>(false);
    const auto fail = [this, socket, failed](const QString& reason, bool wrongCode) {
        if (*failed) return;
        *failed = true;
        socket->abort();
        socket->deleteLater();
        emit Failed(reason, wrongCode);
    };
    connect(deadline, &QTimer::timeout, socket,
            [fail] { fail(QStringLiteral("the host did not answer in time"), false); });
    connect(socket, &QSslSocket::errorOccurred, this, [socket, fail](QAbstractSocket::SocketError) {
        fail(QStringLiteral("cannot reach the host: ") + socket->errorString(), false);
    });
    connect(socket, &QSslSocket::encrypted, this, [this, socket, guestHas, deadline, fail] {
        const QByteArray print = socket->peerCertificate().digest(QCryptographicHash::Sha256);
        if (print.size() < 8 ||
            PinOf(std::string_view(print.constData(), static_cast<std::size_t>(print.size()))) !=
                code_.pin) {
            fail(QStringLiteral("the program at that address is not the host of this code"), true);
            return;
        }
        disconnect(socket, nullptr, this, nullptr);
        auto* link = new TlsLink(socket, times_, this);
        auto gone = std::make_shared<bool>(false);
        connect(link, &Link::Closed, this, [this, gone, deadline](const QString& reason) {
            if (*gone) return;
            *gone = true;
            emit Failed(reason, reason.contains(QStringLiteral("wrong code")));
        });
        connect(deadline, &QTimer::timeout, link,
                [link] { link->Close(QStringLiteral("the host did not answer in time"), true); });
        connect(link, &Link::Received, this,
                [this, link, guestHas, print, gone, deadline](const Message& message) {
                    if (message.kind == Kind::Challenge) {
                        const QByteArray challenge =
                            QByteArray::fromHex(QByteArray::fromStdString(message.text));
                        link->Send({Kind::Proof, 0,
                                    ProofOf(code_.secret, challenge, print).toHex().toStdString(),
                                    guestHas});
                    } else if (message.kind == Kind::Welcome) {
                        *gone = true;
                        deadline->stop();
                        disconnect(link, nullptr, this, nullptr);
                        link->setParent(nullptr);
                        emit Joined(link, message.turn);
                    } else {
                        link->Close(QStringLiteral("the host did not follow the protocol"), true);
                    }
                });
    });
    deadline->start(times_.handshake);
    socket->connectToHostEncrypted(host, port);
}

}  // namespace Tessarix::Net
