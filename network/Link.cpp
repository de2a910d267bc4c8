#include "network/Link.h"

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

Link::Link(LinkTimes times, QObject* parent) : QObject(parent), times_(times), lastMessage_(Now()) {
    quiet_.setInterval(times_.quiet);
    connect(&quiet_, &QTimer::timeout, this, &Link::Quiet);
    quiet_.start();
}

Link::~Link() = default;

void Link::Send(const Message& message) {
    if (!open_) return;
    try {
        Transmit(Frame(message));
    } catch (const ENetwork& error) {
        Close(QStringLiteral("this program could not send: ") +
                  QString::fromStdString(error.Message()),
              true);
    }
}

void Link::Close(const QString& reason, bool tell) {
    End(reason, tell, tell);
}

void Link::Finish(const QString& reason) {
    End(reason, false, true);
}

void Link::End(const QString& reason, bool tell, bool graceful) {
    if (!open_) return;
    open_ = false;
    quiet_.stop();
    if (tell) Transmit(Frame({Kind::Refuse, 0, reason.toStdString(), 0}));
    Shut(graceful);
    emit Closed(reason);
    deleteLater();
}

void Link::Arrived(std::string_view bytes) {
    if (!open_) return;
    try {
        reader_.Append(bytes);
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
