#pragma once
// One connection between the two programs, carrying messages (Message.h) both ways, whatever
// carries its bytes: TLS (TlsLink) or the relay (RelayLink). Anything the reader refuses
// closes it at once, telling the other program why (a "refuse" message) and saying so through
// Closed. A link that stays quiet is checked with a ping; one that completes no message for
// `dead` milliseconds (a stalled peer, a cut cable) is closed. Closed is emitted once; the link
// deletes itself later.

#include <QObject>
#include <QTimer>

#include "network/Message.h"

namespace Tessarix::Net {

struct LinkTimes {
    int quiet = 3000;      // ms without a message before a ping
    int dead = 12000;      // ms without a whole message before the link is closed
    int handshake = 8000;  // ms for the encryption and the code's proof
};

class Link : public QObject {
    Q_OBJECT
public:
    explicit Link(LinkTimes times, QObject* parent = nullptr);
    ~Link() override;

    void Send(const Message& message);
    // Closes with the reason for the player; `tell` sends it to the other program first.
    void Close(const QString& reason, bool tell);
    // Closes after the messages already sent are on their way, telling nothing more.
    void Finish(const QString& reason);
    bool IsOpen() const { return open_; }

signals:
    void Received(const Tessarix::Net::Message& message);
    void Closed(const QString& reason);

protected:
    // What carries the bytes: one frame to send; the end of the connection (after a last frame
    // when `graceful`).
    virtual void Transmit(const std::string& frame) = 0;
    virtual void Shut(bool graceful) = 0;
    // The carrier's bytes as they arrive, and its failure.
    void Arrived(std::string_view bytes);
    void Lost(const QString& reason) { Close(reason, false); }

private:
    void Quiet();
    void End(const QString& reason, bool tell, bool graceful);

    LinkTimes times_;
    FrameReader reader_;
    QTimer quiet_;
    qint64 lastMessage_ = 0;  // ms, by the monotonic clock
    bool open_ = true;
};

}  // namespace Tessarix::Net
