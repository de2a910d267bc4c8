/*
 * Carries frames as a byte stream over a socket it takes as its child: Transmit writes them, and
 * ReadAvailable hands on whatever has come, so a chunk given to Arrived may hold part of a frame
 * or several.
 */
#include "network/TlsLink.h"

namespace Tessarix::Net {

TlsLink::TlsLink(QSslSocket* socket, LinkTimes times, QObject* parent)
    : Link(times, parent), socket_(socket) {
    socket_->setParent(this);
    // Small messages, each answered: no waiting to fill a packet.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A frame is at most a few kilobytes; more than a few waiting unread is no honest peer.
    socket_->setReadBufferSize(static_cast<qint64>(4 * (kHeaderSize + kLargestPayload)));
    connect(socket_, &QSslSocket::readyRead, this, &TlsLink::ReadAvailable);
    connect(socket_, &QSslSocket::disconnected, this,
            [this] { Lost(QStringLiteral("the link was cut")); });
    connect(socket_, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        Lost(QStringLiteral("the link failed: ") + socket_->errorString());
    });
    // Bytes that came before the connection above raise no readyRead of their own any more. The
    // queued call reads them from the event loop, not inside the constructor.
    if (socket_->bytesAvailable() > 0) {
        QMetaObject::invokeMethod(this, &TlsLink::ReadAvailable, Qt::QueuedConnection);
    }
}

void TlsLink::Transmit(const std::string& frame) {
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->write(frame.data(), static_cast<qint64>(frame.size()));
    }
}

void TlsLink::Shut(bool graceful) {
    if (!socket_) return;
    // The signals go first: closing the socket emits disconnected, which would otherwise be
    // reported as a lost link.
    disconnect(socket_, nullptr, this, nullptr);
    if (graceful && socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->flush();
        socket_->disconnectFromHost();
    } else {
        socket_->abort();
    }
}

void TlsLink::ReadAvailable() {
    // IsOpen is asked before each chunk, so reading stops once the link is closed.
    while (IsOpen() && socket_ && socket_->bytesAvailable() > 0) {
        const QByteArray bytes = socket_->read(static_cast<qint64>(kHeaderSize + kLargestPayload));
        Arrived(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

}  // namespace Tessarix::Net
