#include "network/Link.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include "network/NetworkErrors.h"

namespace Tessarix::Net {
namespace {

qint64 Now() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

}  // namespace

Link::Link(QSslSocket* socket, LinkTimes times, QObject* parent)
    : QObject(parent), socket_(socket), times_(times), lastMessage_(Now()) {
    socket_->setParent(this);
    // A frame is at most a few kilobytes; more than two waiting unread is no honest peer.
    socket_->setReadBufferSize(static_cast<qint64>(4 * (kHeaderSize + kLargestPayload)));
    connect(socket_, &QSslSocket::readyRead, this, &Link::ReadAvailable);
    connect(socket_, &QSslSocket::disconnected, this,
            [this] { Close(QStringLiteral("the link was cut"), false); });
    connect(socket_, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        Close(QStringLiteral("the link failed: ") + socket_->errorString(), false);
    });
    quiet_.setInterval(times_.quiet);
    connect(&quiet_, &QTimer::timeout, this, &Link::Quiet);
    quiet_.start();
    if (socket_->bytesAvailable() > 0) {
        QMetaObject::invokeMethod(this, &Link::ReadAvailable, Qt::QueuedConnection);
    }
}

Link::~Link() = default;

void Link::Send(const Message& message) {
    if (!open_ || !socket_) return;
    const std::string frame = Frame(message);
    socket_->write(frame.data(), static_cast<qint64>(frame.size()));
}

void Link::Close(const QString& reason, bool tell) {
    if (!open_) return;
    open_ = false;
    quiet_.stop();
    if (socket_) {
        disconnect(socket_, nullptr, this, nullptr);
        if (tell && socket_->state() == QAbstractSocket::ConnectedState) {
            const std::string frame = Frame({Kind::Refuse, 0, reason.toStdString(), 0});
            socket_->write(frame.data(), static_cast<qint64>(frame.size()));
            socket_->flush();
            socket_->disconnectFromHost();
        } else {
            socket_->abort();
        }
    }
    emit Closed(reason);
    deleteLater();
}

void Link::ReadAvailable() {
    if (!open_ || !socket_) return;
    try {
        while (open_ && socket_ && socket_->bytesAvailable() > 0) {
            const QByteArray bytes =
                socket_->read(static_cast<qint64>(kHeaderSize + kLargestPayload));
            reader_.Append(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            Message message;
            while (open_ && reader_.Next(message)) {
                lastMessage_ = Now();
                if (message.kind == Kind::Ping) {
                    Send({Kind::Pong, message.turn, {}, 0});
                } else if (message.kind == Kind::Pong) {
                    // Its arrival is all that counts.
                } else if (message.kind == Kind::Refuse) {
                    Close(QStringLiteral("the other program ended the link: ") +
                              QString::fromStdString(message.text),
                          false);
                } else {
                    emit Received(message);
                }
            }
        }
    } catch (const ENetwork& error) {
        Close(QString::fromStdString(error.Message()), true);
    }
}

void Link::Quiet() {
    const qint64 silent = Now() - lastMessage_;
    if (silent >= times_.dead) {
        Close(QStringLiteral("the other program stopped answering"), true);
    } else if (silent >= times_.quiet) {
        Send({Kind::Ping, 0, {}, 0});
    }
}

}  // namespace Tessarix::Net
