#pragma once
// One encrypted connection between the two programs, carrying messages (Message.h) both ways.
// Anything the reader refuses closes it at once, telling the other program why (a "refuse"
// message) and saying so through Closed. A link that stays quiet is checked with a ping; one
// that completes no message for `dead` milliseconds (a stalled peer, a cut cable) is closed.
// Closed is emitted once; the link deletes itself later.

#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include "network/Message.h"

namespace Tessarix::Net {

struct LinkTimes {
    int quiet = 3000;      // ms without a message before a ping
    int dead = 12000;      // ms without a whole message before the link is closed
    int handshake = 8000;  // ms for TLS and the code's proof
};

class Link : public QObject {
    Q_OBJECT
public:
    // Takes the socket, which must be encrypted or on its way there.
    Link(QSslSocket* socket, LinkTimes times, QObject* parent = nullptr);
    ~Link() override;

    void Send(const Message& message);
    // Closes with the reason for the player; `tell` sends it to the other program first.
    void Close(const QString& reason, bool tell);
    bool IsOpen() const { return open_; }
    QSslSocket* Socket() const { return socket_; }

signals:
    void Received(const Tessarix::Net::Message& message);
    void Closed(const QString& reason);

private:
    void ReadAvailable();
    void Quiet();

    QPointer<QSslSocket> socket_;
    LinkTimes times_;
    FrameReader reader_;
    QTimer quiet_;
    qint64 lastMessage_ = 0;  // ms, by the monotonic clock
    bool open_ = true;
};

}  // namespace Tessarix::Net
